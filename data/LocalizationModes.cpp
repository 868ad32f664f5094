// The ways to play: the menu's chooser (each mode, what it is, why a board size is
// not offered; "%s" is filled with the sizes) and the settings' tile sets.
#include "data/LocalizationText.h"

// Supplies the wording for choosing a mode and a tile set as a single constant XML string, which
// the caller reads but does not own. A mode's name and its description are separate keys with
// nothing in the XML linking them, so the code that shows them has to pair "Classic" with the
// clock text, "Journey" with the moving tiles and "Relaxed" with the text about no clock. The
// window message takes text through "%s", unlike a "#" number, and each translation holds it
// exactly once, at the place its grammar needs: "20x12" would give "The window is too small for
// 20x12". A new translation must keep that one "%s".
const char* LocalizationText::modesText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Modes">
    <TextKey name="Ways to play">
      <CH>玩法</CH>
      <DE>Spielarten</DE>
      <EN>Ways to play</EN>
      <ES>Modos de juego</ES>
      <FR>Façons de jouer</FR>
      <IT>Modi di gioco</IT>
      <JP>遊び方</JP>
      <KO>게임 방식</KO>
      <PL>Sposoby gry</PL>
      <PT>Modos de jogo</PT>
      <RU>Режимы игры</RU>
    </TextKey>
    <TextKey name="Classic">
      <CH>经典</CH>
      <DE>Klassisch</DE>
      <EN>Classic</EN>
      <ES>Clásico</ES>
      <FR>Classique</FR>
      <IT>Classica</IT>
      <JP>クラシック</JP>
      <KO>클래식</KO>
      <PL>Klasyczny</PL>
      <PT>Clássico</PT>
      <RU>Классика</RU>
    </TextKey>
    <TextKey name="Journey">
      <CH>旅程</CH>
      <DE>Reise</DE>
      <EN>Journey</EN>
      <ES>Viaje</ES>
      <FR>Voyage</FR>
      <IT>Viaggio</IT>
      <JP>ジャーニー</JP>
      <KO>여정</KO>
      <PL>Podróż</PL>
      <PT>Jornada</PT>
      <RU>Путешествие</RU>
    </TextKey>
    <TextKey name="Relaxed">
      <CH>休闲</CH>
      <DE>Entspannt</DE>
      <EN>Relaxed</EN>
      <ES>Relajado</ES>
      <FR>Détente</FR>
      <IT>Rilassata</IT>
      <JP>リラックス</JP>
      <KO>느긋하게</KO>
      <PL>Na luzie</PL>
      <PT>Relaxado</PT>
      <RU>Без спешки</RU>
    </TextKey>
    <TextKey name="Race the clock, level after level">
      <CH>与时间赛跑，一关接一关</CH>
      <DE>Gegen die Uhr, Level für Level</DE>
      <EN>Race the clock, level after level</EN>
      <ES>Contra el reloj, nivel tras nivel</ES>
      <FR>Contre la montre, niveau après niveau</FR>
      <IT>Contro il tempo, livello dopo livello</IT>
      <JP>時間と勝負、レベルを次々に</JP>
      <KO>시간과 겨루며 레벨을 하나씩</KO>
      <PL>Wyścig z czasem, poziom za poziomem</PL>
      <PT>Contra o relógio, nível após nível</PT>
      <RU>Наперегонки со временем, уровень за уровнем</RU>
    </TextKey>
    <TextKey name="Tiles move after every pair, a new way each level">
      <CH>每消一对，方块都会移动，每关方向不同</CH>
      <DE>Nach jedem Paar rücken die Steine, in jedem Level anders</DE>
      <EN>Tiles move after every pair, a new way each level</EN>
      <ES>Las fichas se mueven tras cada pareja, distinto en cada nivel</ES>
      <FR>Les tuiles bougent après chaque paire, autrement à chaque niveau</FR>
      <IT>Le tessere si spostano dopo ogni coppia, in modo diverso a ogni livello</IT>
      <JP>ペアを消すたびにタイルが動き、動き方はレベルごとに変わります</JP>
      <KO>짝을 지울 때마다 타일이 움직이고, 레벨마다 방향이 바뀝니다</KO>
      <PL>Po każdej parze płytki się przesuwają, na każdym poziomie inaczej</PL>
      <PT>As peças se movem após cada par, de um jeito novo a cada nível</PT>
      <RU>После каждой пары плитки сдвигаются, на каждом уровне по-своему</RU>
    </TextKey>
    <TextKey name="No clock: take all the time you need">
      <CH>没有计时，慢慢来</CH>
      <DE>Keine Uhr: Lass dir Zeit</DE>
      <EN>No clock: take all the time you need</EN>
      <ES>Sin reloj: tómate todo el tiempo que quieras</ES>
      <FR>Sans chrono : prends tout ton temps</FR>
      <IT>Niente orologio: prenditi tutto il tempo che vuoi</IT>
      <JP>時間制限なし、ゆっくり遊べます</JP>
      <KO>시간 제한 없이 여유롭게</KO>
      <PL>Bez zegara: graj w swoim tempie</PL>
      <PT>Sem relógio: jogue no seu tempo</PT>
      <RU>Без таймера: играйте не спеша</RU>
    </TextKey>
    <TextKey name="The window is too small for %s">
      <CH>窗口太小，无法使用 %s</CH>
      <DE>Das Fenster ist zu klein für %s</DE>
      <EN>The window is too small for %s</EN>
      <ES>La ventana es demasiado pequeña para %s</ES>
      <FR>La fenêtre est trop petite pour %s</FR>
      <IT>La finestra è troppo piccola per %s</IT>
      <JP>ウィンドウが小さすぎて %s は選べません</JP>
      <KO>창이 너무 작아서 %s 크기는 고를 수 없습니다</KO>
      <PL>Okno jest za małe na %s</PL>
      <PT>A janela é pequena demais para %s</PT>
      <RU>Окно слишком мало для %s</RU>
    </TextKey>
    <TextKey name="Tiles">
      <CH>图块</CH>
      <DE>Steine</DE>
      <EN>Tiles</EN>
      <ES>Fichas</ES>
      <FR>Tuiles</FR>
      <IT>Tessere</IT>
      <JP>タイル</JP>
      <KO>타일</KO>
      <PL>Płytki</PL>
      <PT>Peças</PT>
      <RU>Плитки</RU>
    </TextKey>
    <TextKey name="Animals">
      <CH>动物</CH>
      <DE>Tiere</DE>
      <EN>Animals</EN>
      <ES>Animales</ES>
      <FR>Animaux</FR>
      <IT>Animali</IT>
      <JP>どうぶつ</JP>
      <KO>동물</KO>
      <PL>Zwierzęta</PL>
      <PT>Animais</PT>
      <RU>Животные</RU>
    </TextKey>
    <TextKey name="Fruit">
      <CH>水果</CH>
      <DE>Obst</DE>
      <EN>Fruit</EN>
      <ES>Frutas</ES>
      <FR>Fruits</FR>
      <IT>Frutta</IT>
      <JP>くだもの</JP>
      <KO>과일</KO>
      <PL>Owoce</PL>
      <PT>Frutas</PT>
      <RU>Фрукты</RU>
    </TextKey>
    <TextKey name="Sea">
      <CH>海洋</CH>
      <DE>Meer</DE>
      <EN>Sea</EN>
      <ES>Mar</ES>
      <FR>Mer</FR>
      <IT>Mare</IT>
      <JP>うみ</JP>
      <KO>바다</KO>
      <PL>Morze</PL>
      <PT>Mar</PT>
      <RU>Море</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
