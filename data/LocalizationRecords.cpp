// Texts of the records per way to play: the best-games panel's title names the mode
// and size it shows. "%s" is the way ("Journey 14 × 8").
#include "data/LocalizationText.h"

const char* LocalizationText::recordsText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Records">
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
