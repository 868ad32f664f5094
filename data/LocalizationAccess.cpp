// The accessibility panel's texts: its rows, and the mark of a game played on a slower
// clock. "#" is filled with a number.
#include "data/LocalizationText.h"

const char* LocalizationText::accessText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Access">
    <TextKey name="Accessibility">
      <CH>无障碍</CH>
      <DE>Barrierefreiheit</DE>
      <EN>Accessibility</EN>
      <ES>Accesibilidad</ES>
      <FR>Accessibilité</FR>
      <IT>Accessibilità</IT>
      <JP>アクセシビリティ</JP>
      <KO>접근성</KO>
      <PL>Dostępność</PL>
      <PT>Acessibilidade</PT>
      <RU>Доступность</RU>
    </TextKey>
    <TextKey name="High contrast">
      <CH>高对比度</CH>
      <DE>Hoher Kontrast</DE>
      <EN>High contrast</EN>
      <ES>Alto contraste</ES>
      <FR>Contraste élevé</FR>
      <IT>Alto contrasto</IT>
      <JP>ハイコントラスト</JP>
      <KO>고대비</KO>
      <PL>Wysoki kontrast</PL>
      <PT>Alto contraste</PT>
      <RU>Высокий контраст</RU>
    </TextKey>
    <TextKey name="Reduce motion">
      <CH>减少动态效果</CH>
      <DE>Bewegung reduzieren</DE>
      <EN>Reduce motion</EN>
      <ES>Reducir movimiento</ES>
      <FR>Réduire les animations</FR>
      <IT>Riduci movimento</IT>
      <JP>動きを減らす</JP>
      <KO>움직임 줄이기</KO>
      <PL>Ogranicz ruch</PL>
      <PT>Reduzir movimento</PT>
      <RU>Меньше движения</RU>
    </TextKey>
    <TextKey name="Second tap lights the kind">
      <CH>再点一次显示同类</CH>
      <DE>Zweites Tippen zeigt die Sorte</DE>
      <EN>Second tap lights the kind</EN>
      <ES>Segundo toque ilumina la clase</ES>
      <FR>Second appui : montrer l'espèce</FR>
      <IT>Secondo tocco: mostra il tipo</IT>
      <JP>2回目のタップで同じ種類を表示</JP>
      <KO>두 번 탭하면 같은 종류 표시</KO>
      <PL>Drugie dotknięcie pokazuje rodzaj</PL>
      <PT>Segundo toque mostra o tipo</PT>
      <RU>Второе касание покажет вид</RU>
    </TextKey>
    <TextKey name="Classic clock">
      <CH>经典模式时钟</CH>
      <DE>Uhr im Klassisch</DE>
      <EN>Classic clock</EN>
      <ES>Reloj clásico</ES>
      <FR>Horloge classique</FR>
      <IT>Orologio classico</IT>
      <JP>クラシックの時計</JP>
      <KO>클래식 시계</KO>
      <PL>Zegar klasyczny</PL>
      <PT>Relógio clássico</PT>
      <RU>Часы классики</RU>
    </TextKey>
    <TextKey name="Keys">
      <CH>按键</CH>
      <DE>Tasten</DE>
      <EN>Keys</EN>
      <ES>Teclas</ES>
      <FR>Touches</FR>
      <IT>Tasti</IT>
      <JP>キー</JP>
      <KO>키</KO>
      <PL>Klawisze</PL>
      <PT>Teclas</PT>
      <RU>Клавиши</RU>
    </TextKey>
    <TextKey name="Clock #">
      <CH>时钟 #</CH>
      <DE>Uhr #</DE>
      <EN>Clock #</EN>
      <ES>Reloj #</ES>
      <FR>Horloge #</FR>
      <IT>Orologio #</IT>
      <JP>時計 #</JP>
      <KO>시계 #</KO>
      <PL>Zegar #</PL>
      <PT>Relógio #</PT>
      <RU>Часы #</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
