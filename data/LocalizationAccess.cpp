// The accessibility panel's texts: its rows, the keys panel's actions, and the mark of a
// game played on a slower clock. "#" is filled with a number.
#include "data/LocalizationText.h"

// Returns a pointer to a string literal, which lives as long as the program: the caller must not
// free it or write to it, and calling again costs nothing. The function only hands out the XML; it
// neither parses it nor picks a language. In this table the English text of every entry equals its
// name, but the two have different roles: the name is the key that code asks for, so changing it
// means changing the places that use it, while the EN text is only what is displayed.
const char* LocalizationText::accessText() {
    // The XML declaration has to be the very first thing in the document, so it follows the
    // opening parenthesis with no line break. A raw literal keeps quotes and line breaks as typed
    // but does not escape for XML: an ampersand in a text must be written as an entity. "Left",
    // "Right", "Up" and "Down" are translated as directions of movement (RU "Влево", PL "W lewo"),
    // so "Left" does not fit where something remains. The "#" in "Clock #" must stay in each
    // translation, or the number has no place to go: 150 gives "Clock 150", "Uhr 150" in German.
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
      <DE>Klassik-Uhr</DE>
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
    <TextKey name="Left">
      <CH>向左</CH>
      <DE>Links</DE>
      <EN>Left</EN>
      <ES>Izquierda</ES>
      <FR>Gauche</FR>
      <IT>Sinistra</IT>
      <JP>左</JP>
      <KO>왼쪽</KO>
      <PL>W lewo</PL>
      <PT>Esquerda</PT>
      <RU>Влево</RU>
    </TextKey>
    <TextKey name="Right">
      <CH>向右</CH>
      <DE>Rechts</DE>
      <EN>Right</EN>
      <ES>Derecha</ES>
      <FR>Droite</FR>
      <IT>Destra</IT>
      <JP>右</JP>
      <KO>오른쪽</KO>
      <PL>W prawo</PL>
      <PT>Direita</PT>
      <RU>Вправо</RU>
    </TextKey>
    <TextKey name="Up">
      <CH>向上</CH>
      <DE>Hoch</DE>
      <EN>Up</EN>
      <ES>Arriba</ES>
      <FR>Haut</FR>
      <IT>Su</IT>
      <JP>上</JP>
      <KO>위</KO>
      <PL>W górę</PL>
      <PT>Cima</PT>
      <RU>Вверх</RU>
    </TextKey>
    <TextKey name="Down">
      <CH>向下</CH>
      <DE>Runter</DE>
      <EN>Down</EN>
      <ES>Abajo</ES>
      <FR>Bas</FR>
      <IT>Giù</IT>
      <JP>下</JP>
      <KO>아래</KO>
      <PL>W dół</PL>
      <PT>Baixo</PT>
      <RU>Вниз</RU>
    </TextKey>
    <TextKey name="Choose">
      <CH>选择</CH>
      <DE>Wählen</DE>
      <EN>Choose</EN>
      <ES>Elegir</ES>
      <FR>Choisir</FR>
      <IT>Scegli</IT>
      <JP>決定</JP>
      <KO>선택</KO>
      <PL>Wybierz</PL>
      <PT>Escolher</PT>
      <RU>Выбрать</RU>
    </TextKey>
    <TextKey name="Next control">
      <CH>下一个控件</CH>
      <DE>Nächstes Element</DE>
      <EN>Next control</EN>
      <ES>Siguiente control</ES>
      <FR>Contrôle suivant</FR>
      <IT>Controllo successivo</IT>
      <JP>次の項目</JP>
      <KO>다음 항목</KO>
      <PL>Następny element</PL>
      <PT>Próximo controle</PT>
      <RU>Следующий элемент</RU>
    </TextKey>
    <TextKey name="Press a key">
      <CH>请按一个键</CH>
      <DE>Taste drücken</DE>
      <EN>Press a key</EN>
      <ES>Pulsa una tecla</ES>
      <FR>Appuie sur une touche</FR>
      <IT>Premi un tasto</IT>
      <JP>キーを押してください</JP>
      <KO>키를 누르세요</KO>
      <PL>Naciśnij klawisz</PL>
      <PT>Pressione uma tecla</PT>
      <RU>Нажмите клавишу</RU>
    </TextKey>
    <TextKey name="Default keys">
      <CH>默认按键</CH>
      <DE>Standardtasten</DE>
      <EN>Default keys</EN>
      <ES>Teclas por defecto</ES>
      <FR>Touches par défaut</FR>
      <IT>Tasti predefiniti</IT>
      <JP>初期設定のキー</JP>
      <KO>기본 키</KO>
      <PL>Domyślne klawisze</PL>
      <PT>Teclas padrão</PT>
      <RU>Клавиши по умолчанию</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
