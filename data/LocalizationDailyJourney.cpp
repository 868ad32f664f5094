// Texts of the day's two games: the menu's panel that picks the day's Classic or the
// day's Journey game, and what each says of the day. "#" is filled with a number.
#include "data/LocalizationText.h"

// Hands out one constant XML document in which each TextKey's name is the English sentence and its
// children hold that sentence in eleven languages, so changing the wording of a name also changes
// the key a lookup must use. The pointer refers to a string literal, which lives as long as the
// program and must not be freed or written to. The XML declaration sits directly after the opening
// parenthesis because XML allows nothing before it, not even a line break. Only the score sentence
// has a "#", and its translations each keep it once: 120 gives "Your score: 120 (later games are
// practice)".
const char* LocalizationText::dailyJourneyText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="DailyJourney">
    <TextKey name="Pick today's game">
      <CH>选择今天的游戏</CH>
      <DE>Wähle das heutige Spiel</DE>
      <EN>Pick today's game</EN>
      <ES>Elige la partida de hoy</ES>
      <FR>Choisis la partie du jour</FR>
      <IT>Scegli la partita di oggi</IT>
      <JP>今日のゲームを選ぶ</JP>
      <KO>오늘의 게임 선택</KO>
      <PL>Wybierz dzisiejszą grę</PL>
      <PT>Escolhe o jogo de hoje</PT>
      <RU>Выберите игру дня</RU>
    </TextKey>
    <TextKey name="Not played yet">
      <CH>尚未玩过</CH>
      <DE>Noch nicht gespielt</DE>
      <EN>Not played yet</EN>
      <ES>Aún sin jugar</ES>
      <FR>Pas encore jouée</FR>
      <IT>Non ancora giocata</IT>
      <JP>まだ遊んでいません</JP>
      <KO>아직 플레이하지 않음</KO>
      <PL>Jeszcze nie zagrana</PL>
      <PT>Ainda não jogado</PT>
      <RU>Ещё не сыграна</RU>
    </TextKey>
    <TextKey name="Your score: # (later games are practice)">
      <CH>你的得分：#（之后的游戏为练习）</CH>
      <DE>Deine Wertung: # (weitere Spiele sind Übung)</DE>
      <EN>Your score: # (later games are practice)</EN>
      <ES>Tu puntuación: # (las siguientes son práctica)</ES>
      <FR>Ton score : # (les parties suivantes sont de l'entraînement)</FR>
      <IT>Il tuo punteggio: # (le prossime sono allenamento)</IT>
      <JP>スコア：#（この後は練習です）</JP>
      <KO>내 점수: # (이후 게임은 연습)</KO>
      <PL>Twój wynik: # (kolejne gry to trening)</PL>
      <PT>A tua pontuação: # (os jogos seguintes são treino)</PT>
      <RU>Ваш счёт: # (дальше — тренировка)</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
