// Texts of play beyond the additions: the no-moves layer's advice, the notice of a board
// that can no longer be cleared, the price a bonus still needs. "#" and "$" are filled
// with numbers.
#include "data/LocalizationText.h"

// Gives the advice for a stuck board as static XML, with the choice among the sentences left to
// the caller. Three of them differ by what the coins can buy, with "#" as the bomb's price and "$"
// as the reshuffle's: at prices 5 and 8, 10 coins fit "The bomb (5) or the reshuffle (8) can
// help", 6 coins fit "The bomb (5) can help; the reshuffle costs 8", and 4 coins fit the one that
// says they buy neither. Swapping the two signs in a translation would swap the prices shown. The
// notice that a board can no longer be cleared takes no number, and "Needs #" takes one.
const char* LocalizationText::playText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Play">
    <TextKey name="The bomb (#) or the reshuffle ($) can help">
      <CH>炸弹（#）或洗牌（$）可以帮忙</CH>
      <DE>Die Bombe (#) oder das Mischen ($) kann helfen</DE>
      <EN>The bomb (#) or the reshuffle ($) can help</EN>
      <ES>La bomba (#) o barajar ($) pueden ayudar</ES>
      <FR>La bombe (#) ou le mélange ($) peut aider</FR>
      <IT>La bomba (#) o il rimescolamento ($) possono aiutare</IT>
      <JP>ボム（#）かシャッフル（$）で助かります</JP>
      <KO>폭탄(#)이나 섞기($)가 도움이 됩니다</KO>
      <PL>Pomoże bomba (#) lub tasowanie ($)</PL>
      <PT>A bomba (#) ou o embaralhar ($) podem ajudar</PT>
      <RU>Поможет бомба (#) или перемешивание ($)</RU>
    </TextKey>
    <TextKey name="The bomb (#) can help; the reshuffle costs $">
      <CH>炸弹（#）可以帮忙；洗牌需要 $</CH>
      <DE>Die Bombe (#) kann helfen; das Mischen kostet $</DE>
      <EN>The bomb (#) can help; the reshuffle costs $</EN>
      <ES>La bomba (#) puede ayudar; barajar cuesta $</ES>
      <FR>La bombe (#) peut aider ; le mélange coûte $</FR>
      <IT>La bomba (#) può aiutare; il rimescolamento costa $</IT>
      <JP>ボム（#）で助かります。シャッフルは $</JP>
      <KO>폭탄(#)이 도움이 됩니다. 섞기는 $</KO>
      <PL>Pomoże bomba (#); tasowanie kosztuje $</PL>
      <PT>A bomba (#) pode ajudar; embaralhar custa $</PT>
      <RU>Поможет бомба (#); перемешивание стоит $</RU>
    </TextKey>
    <TextKey name="Your coins buy neither the bomb (#) nor the reshuffle ($)">
      <CH>金币不够买炸弹（#）或洗牌（$）</CH>
      <DE>Deine Münzen reichen weder für die Bombe (#) noch für das Mischen ($)</DE>
      <EN>Your coins buy neither the bomb (#) nor the reshuffle ($)</EN>
      <ES>Tus monedas no alcanzan ni para la bomba (#) ni para barajar ($)</ES>
      <FR>Tes pièces ne suffisent ni pour la bombe (#) ni pour le mélange ($)</FR>
      <IT>Le tue monete non bastano né per la bomba (#) né per il rimescolamento ($)</IT>
      <JP>コインが足りず、ボム（#）もシャッフル（$）も買えません</JP>
      <KO>코인이 부족해 폭탄(#)도 섞기($)도 살 수 없습니다</KO>
      <PL>Twoje monety nie wystarczą ani na bombę (#), ani na tasowanie ($)</PL>
      <PT>Suas moedas não compram nem a bomba (#) nem o embaralhar ($)</PT>
      <RU>Монет не хватает ни на бомбу (#), ни на перемешивание ($)</RU>
    </TextKey>
    <TextKey name="This board can no longer be cleared: use the bomb or the reshuffle">
      <CH>这一局已经无法消完了：请用炸弹或洗牌</CH>
      <DE>Dieses Spielfeld ist nicht mehr lösbar: nimm die Bombe oder das Mischen</DE>
      <EN>This board can no longer be cleared: use the bomb or the reshuffle</EN>
      <ES>Este tablero ya no se puede resolver: usa la bomba o baraja</ES>
      <FR>Ce plateau ne peut plus être résolu : utilise la bombe ou le mélange</FR>
      <IT>Questa tavola non si può più risolvere: usa la bomba o rimescola</IT>
      <JP>この盤面はもうクリアできません：ボムかシャッフルを使いましょう</JP>
      <KO>이 판은 더 이상 풀 수 없습니다: 폭탄이나 섞기를 쓰세요</KO>
      <PL>Tej planszy nie da się już ułożyć: użyj bomby lub tasowania</PL>
      <PT>Este tabuleiro já não pode ser resolvido: use a bomba ou embaralhe</PT>
      <RU>Эту доску уже не разобрать: используйте бомбу или перемешивание</RU>
    </TextKey>
    <TextKey name="Needs #">
      <CH>需要 #</CH>
      <DE>Kostet #</DE>
      <EN>Needs #</EN>
      <ES>Cuesta #</ES>
      <FR>Il faut #</FR>
      <IT>Servono #</IT>
      <JP># 必要</JP>
      <KO># 필요</KO>
      <PL>Potrzeba #</PL>
      <PT>Custa #</PT>
      <RU>Нужно #</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
