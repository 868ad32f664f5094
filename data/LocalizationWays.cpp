// Texts of the ways to play: the words that tell a Journey level's movement on the board
// at its start, one for each way the tiles can move.
#include "data/LocalizationText.h"

// Supplies the Journey movement phrases as one XML text that Additions() parses together with the
// other added texts. Only the entries' texts for the current language are copied into the map,
// under the lower-cased name: with "DE" in use, "Tiles rise up" is held as "tiles rise up" and
// gives "Die Steine steigen nach oben". The built-in table is searched first, so an entry here is
// reached only when that table has no text for the key. If this text cannot be parsed, Additions()
// logs a line and goes on without these phrases.
const char* LocalizationText::waysText() {
    // Keep all entries inside the one Section, because Additions() reads only the first. The name
    // is the lookup key: rewording it means changing the code that asks for it, while the EN text
    // can change freely. Child tags must equal the codes of codeForDeviceLanguage exactly,
    // including CH and JP, or the text is passed over. A name must not occur in another added
    // text, even in other letter case, or the label shows the duplicate message. Write "&" and "<"
    // as XML entities; quotes and parentheses need no escape in this raw string. Save the file as
    // UTF-8, which the parser expects.
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Ways">
    <TextKey name="Tiles stay in place">
      <CH>方块原地不动</CH>
      <DE>Die Steine bleiben liegen</DE>
      <EN>Tiles stay in place</EN>
      <ES>Las fichas se quedan quietas</ES>
      <FR>Les tuiles restent en place</FR>
      <IT>Le tessere restano ferme</IT>
      <JP>タイルは動きません</JP>
      <KO>타일이 움직이지 않습니다</KO>
      <PL>Płytki zostają na miejscu</PL>
      <PT>As peças ficam paradas</PT>
      <RU>Плитки стоят на месте</RU>
    </TextKey>
    <TextKey name="Tiles fall down">
      <CH>方块向下落</CH>
      <DE>Die Steine fallen nach unten</DE>
      <EN>Tiles fall down</EN>
      <ES>Las fichas caen hacia abajo</ES>
      <FR>Les tuiles tombent</FR>
      <IT>Le tessere cadono in basso</IT>
      <JP>タイルが下に落ちます</JP>
      <KO>타일이 아래로 떨어집니다</KO>
      <PL>Płytki spadają w dół</PL>
      <PT>As peças caem para baixo</PT>
      <RU>Плитки падают вниз</RU>
    </TextKey>
    <TextKey name="Tiles rise up">
      <CH>方块向上升</CH>
      <DE>Die Steine steigen nach oben</DE>
      <EN>Tiles rise up</EN>
      <ES>Las fichas suben</ES>
      <FR>Les tuiles montent</FR>
      <IT>Le tessere salgono in alto</IT>
      <JP>タイルが上に上がります</JP>
      <KO>타일이 위로 올라갑니다</KO>
      <PL>Płytki wznoszą się w górę</PL>
      <PT>As peças sobem</PT>
      <RU>Плитки поднимаются вверх</RU>
    </TextKey>
    <TextKey name="Tiles slide left">
      <CH>方块向左滑</CH>
      <DE>Die Steine rutschen nach links</DE>
      <EN>Tiles slide left</EN>
      <ES>Las fichas se deslizan a la izquierda</ES>
      <FR>Les tuiles glissent à gauche</FR>
      <IT>Le tessere scivolano a sinistra</IT>
      <JP>タイルが左に寄ります</JP>
      <KO>타일이 왼쪽으로 밀립니다</KO>
      <PL>Płytki przesuwają się w lewo</PL>
      <PT>As peças deslizam para a esquerda</PT>
      <RU>Плитки сдвигаются влево</RU>
    </TextKey>
    <TextKey name="Tiles slide right">
      <CH>方块向右滑</CH>
      <DE>Die Steine rutschen nach rechts</DE>
      <EN>Tiles slide right</EN>
      <ES>Las fichas se deslizan a la derecha</ES>
      <FR>Les tuiles glissent à droite</FR>
      <IT>Le tessere scivolano a destra</IT>
      <JP>タイルが右に寄ります</JP>
      <KO>타일이 오른쪽으로 밀립니다</KO>
      <PL>Płytki przesuwają się w prawo</PL>
      <PT>As peças deslizam para a direita</PT>
      <RU>Плитки сдвигаются вправо</RU>
    </TextKey>
    <TextKey name="Columns close in">
      <CH>各列向中间靠拢</CH>
      <DE>Die Spalten rücken zur Mitte</DE>
      <EN>Columns close in</EN>
      <ES>Las columnas se juntan al centro</ES>
      <FR>Les colonnes se resserrent au centre</FR>
      <IT>Le colonne si stringono al centro</IT>
      <JP>列が中央に寄ります</JP>
      <KO>열이 가운데로 모입니다</KO>
      <PL>Kolumny zbliżają się do środka</PL>
      <PT>As colunas se juntam no centro</PT>
      <RU>Столбцы сходятся к центру</RU>
    </TextKey>
    <TextKey name="Columns move apart">
      <CH>各列向两边散开</CH>
      <DE>Die Spalten rücken auseinander</DE>
      <EN>Columns move apart</EN>
      <ES>Las columnas se separan</ES>
      <FR>Les colonnes s'écartent</FR>
      <IT>Le colonne si allontanano</IT>
      <JP>列が外側に離れます</JP>
      <KO>열이 바깥으로 벌어집니다</KO>
      <PL>Kolumny rozchodzą się na boki</PL>
      <PT>As colunas se afastam</PT>
      <RU>Столбцы расходятся в стороны</RU>
    </TextKey>
    <TextKey name="Rows close in">
      <CH>各行向中间靠拢</CH>
      <DE>Die Reihen rücken zur Mitte</DE>
      <EN>Rows close in</EN>
      <ES>Las filas se juntan al centro</ES>
      <FR>Les rangées se resserrent au centre</FR>
      <IT>Le righe si stringono al centro</IT>
      <JP>行が中央に寄ります</JP>
      <KO>행이 가운데로 모입니다</KO>
      <PL>Rzędy zbliżają się do środka</PL>
      <PT>As linhas se juntam no centro</PT>
      <RU>Ряды сходятся к центру</RU>
    </TextKey>
    <TextKey name="Rows move apart">
      <CH>各行向上下散开</CH>
      <DE>Die Reihen rücken auseinander</DE>
      <EN>Rows move apart</EN>
      <ES>Las filas se separan</ES>
      <FR>Les rangées s'écartent</FR>
      <IT>Le righe si allontanano</IT>
      <JP>行が外側に離れます</JP>
      <KO>행이 바깥으로 벌어집니다</KO>
      <PL>Rzędy rozchodzą się na boki</PL>
      <PT>As linhas se afastam</PT>
      <RU>Ряды расходятся в стороны</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
