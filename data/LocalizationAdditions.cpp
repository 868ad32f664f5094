// The game's own texts beyond the built-in table's fixed keys (the settings and notices
// added since), in the same XML shape; looked up after the built-in table.
#include "data/LocalizationText.h"

// Hands out the table as one constant, zero-terminated UTF-8 string in static storage, so the
// pointer stays valid and needs no release. The entries hold complete texts with no "#" or other
// mark to fill in, unlike those of accessText and announceText, so they can be displayed just as
// they are looked up.
const char* LocalizationText::additionsText() {
    // Each entry has the same eleven language elements, whose tags are the field names of
    // InterfaceText; a new entry needs all of them, and a new language needs an element in every
    // entry here and in the sibling tables. The name attribute is a whole English sentence in
    // places, such as "This board can no longer be cleared", and must match the string in the
    // calling code letter for letter, capitals and spaces included.
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Additions">
    <TextKey name="Language">
      <CH>语言</CH>
      <DE>Sprache</DE>
      <EN>Language</EN>
      <ES>Idioma</ES>
      <FR>Langue</FR>
      <IT>Lingua</IT>
      <JP>言語</JP>
      <KO>언어</KO>
      <PL>Język</PL>
      <PT>Idioma</PT>
      <RU>Язык</RU>
    </TextKey>
    <TextKey name="Text size">
      <CH>文字大小</CH>
      <DE>Textgröße</DE>
      <EN>Text size</EN>
      <ES>Tamaño del texto</ES>
      <FR>Taille du texte</FR>
      <IT>Dimensione testo</IT>
      <JP>文字の大きさ</JP>
      <KO>글자 크기</KO>
      <PL>Rozmiar tekstu</PL>
      <PT>Tamanho do texto</PT>
      <RU>Размер текста</RU>
    </TextKey>
    <TextKey name="Only boards that can be cleared">
      <CH>只发可以消完的牌局</CH>
      <DE>Nur lösbare Spielfelder</DE>
      <EN>Only boards that can be cleared</EN>
      <ES>Solo tableros que se pueden resolver</ES>
      <FR>Seulement des plateaux solubles</FR>
      <IT>Solo tavole risolvibili</IT>
      <JP>クリアできる盤面のみ</JP>
      <KO>풀 수 있는 판만</KO>
      <PL>Tylko plansze do ułożenia</PL>
      <PT>Só tabuleiros que podem ser resolvidos</PT>
      <RU>Только решаемые расклады</RU>
    </TextKey>
    <TextKey name="This board can no longer be cleared">
      <CH>这一局已经无法消完了</CH>
      <DE>Dieses Spielfeld ist nicht mehr lösbar</DE>
      <EN>This board can no longer be cleared</EN>
      <ES>Este tablero ya no se puede resolver</ES>
      <FR>Ce plateau ne peut plus être résolu</FR>
      <IT>Questa tavola non si può più risolvere</IT>
      <JP>この盤面はもうクリアできません</JP>
      <KO>이 판은 더 이상 풀 수 없습니다</KO>
      <PL>Tej planszy nie da się już ułożyć</PL>
      <PT>Este tabuleiro já não pode ser resolvido</PT>
      <RU>Эту доску уже не разобрать</RU>
    </TextKey>
    <TextKey name="Full screen">
      <CH>全屏</CH>
      <DE>Vollbild</DE>
      <EN>Full screen</EN>
      <ES>Pantalla completa</ES>
      <FR>Plein écran</FR>
      <IT>Schermo intero</IT>
      <JP>フルスクリーン</JP>
      <KO>전체 화면</KO>
      <PL>Pełny ekran</PL>
      <PT>Tela cheia</PT>
      <RU>Полный экран</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
