// Texts of the records per way to play: the menu's record line and the best-games
// panel's title name the mode and size they show. "%s" is the way ("Journey 14 × 8").
#include "data/LocalizationText.h"

const char* LocalizationText::recordsText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Records">
    <TextKey name="Record: %s">
      <CH>纪录：%s</CH>
      <DE>Rekord: %s</DE>
      <EN>Record: %s</EN>
      <ES>Récord: %s</ES>
      <FR>Record : %s</FR>
      <IT>Record: %s</IT>
      <JP>記録：%s</JP>
      <KO>기록: %s</KO>
      <PL>Rekord: %s</PL>
      <PT>Recorde: %s</PT>
      <RU>Рекорд: %s</RU>
    </TextKey>
    <TextKey name="Best games: %s">
      <CH>最佳游戏：%s</CH>
      <DE>Beste Spiele: %s</DE>
      <EN>Best games: %s</EN>
      <ES>Mejores partidas: %s</ES>
      <FR>Meilleures parties : %s</FR>
      <IT>Migliori partite: %s</IT>
      <JP>ベストゲーム：%s</JP>
      <KO>최고 게임: %s</KO>
      <PL>Najlepsze gry: %s</PL>
      <PT>Melhores jogos: %s</PT>
      <RU>Лучшие игры: %s</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
