/*
 * Holds the panel texts as constants, one string per language matched by position alone, so a
 * string left out or put in shifts the languages after it. The text for a language is picked by
 * its code; one with marks has its numbers filled in before it is shown.
 */
#include "level/PanelTexts.h"

namespace panel_texts {

// A brace group picks the noun for the count: at level 7 the second line ends in "1 coin will be
// lost" for one coin and "5 coins will be lost" for five. Polish and Russian list forms for one,
// few and many; Chinese, Japanese and Korean have no group. The French text is two adjacent
// literals making one entry, so no comma may come between them.
const InterfaceText confirmNewGame{
    "Start a new game?\nLevel # and $ {$:coin|coins} will be lost.",
    "开始新游戏？\n第#关和$金币将会失去。",
    "Neues Spiel beginnen?\nLevel # und $ {$:Münze|Münzen} gehen verloren.",
    "¿Empezar una partida nueva?\nSe perderán el nivel # y $ {$:moneda|de monedas|monedas}.",
    "Commencer une nouvelle partie ?\nLe niveau # et $ {$:pièce|de pièces|pièces} seront "
    "perdus.",
    "Iniziare una nuova partita?\nIl livello # e $ {$:moneta|di monete|monete} andranno persi.",
    "新しいゲームを始めますか？\nステージ#と$コインは失われます。",
    "새 게임을 시작할까요?\n레벨 #, 코인 $개가 사라집니다.",
    "Zacząć nową grę?\nPoziom # i $ {$:moneta|monety|monet} przepadną.",
    "Começar um novo jogo?\nO nível # e $ {$:moeda|de moedas|moedas} serão perdidos.",
    "Начать новую игру?\nУровень # и $ {$:монета|монеты|монет} будут потеряны.",
};

// Caption of the answer that drops the game in play. English to Italian stand on the first row,
// Japanese to Russian on the second.
const InterfaceText newGame{
    "New game",     "新游戏",  "Neues Spiel", "Partida nueva", "Nouvelle partie", "Nuova partita",
    "ニューゲーム", "새 게임", "Nowa gra",    "Novo jogo",     "Новая игра",
};

const InterfaceText keepPlaying{
    "Keep playing", "继续游戏", "Weiterspielen", "Seguir jugando", "Continuer",  "Continua",
    "続ける",       "계속하기", "Graj dalej",    "Continuar",      "Продолжить",
};

// Has no line breaks of its own, as the lose panel wraps it to its width. The Korean spaces matter
// there: Korean breaks only at them.
const InterfaceText gameOver{
    "Game over: the next game starts at level 1. Your record is kept.",
    "游戏结束：下一局从第1关开始。你的纪录会保留。",
    "Spiel vorbei: Das nächste Spiel beginnt bei Level 1. Dein Rekord bleibt.",
    "Fin de la partida: la siguiente empieza en el nivel 1. Tu récord se guarda.",
    "Partie terminée : la suivante recommence au niveau 1. Ton record est gardé.",
    "Partita finita: la prossima riparte dal livello 1. Il tuo record resta.",
    "ゲームオーバー：次はステージ1から。記録は残ります。",
    "게임 오버: 다음 게임은 레벨 1부터 시작합니다. 기록은 남습니다.",
    "Koniec gry: następna zaczyna się od poziomu 1. Twój rekord zostaje.",
    "Fim de jogo: o próximo começa no nível 1. Seu recorde fica guardado.",
    "Игра окончена: следующая начнётся с уровня 1. Рекорд сохранён.",
};

// The score itself is not in the text, which has no mark for it.
const InterfaceText dailyScored{
    "Daily game: this is your score for today.",
    "每日挑战：这是你今天的成绩。",
    "Tagesspiel: Das ist dein Ergebnis für heute.",
    "Partida del día: esta es tu puntuación de hoy.",
    "Partie du jour : c'est ton score d'aujourd'hui.",
    "Partita del giorno: questo è il tuo punteggio di oggi.",
    "デイリー：これが今日のスコアです。",
    "일일 게임: 오늘의 점수입니다.",
    "Gra dnia: to twój dzisiejszy wynik.",
    "Jogo do dia: esta é a sua pontuação de hoje.",
    "Игра дня: это ваш результат за сегодня.",
};

const InterfaceText dailyPractice{
    "Practice: only the first game of the day is scored.",
    "练习：只有当天的第一局计分。",
    "Training: Nur das erste Spiel des Tages zählt.",
    "Práctica: solo cuenta la primera partida del día.",
    "Entraînement : seule la première partie du jour compte.",
    "Allenamento: conta solo la prima partita del giorno.",
    "練習：スコアになるのはその日の最初のゲームだけです。",
    "연습: 그날의 첫 게임만 점수로 남습니다.",
    "Trening: liczy się tylko pierwsza gra dnia.",
    "Treino: só a primeira partida do dia conta.",
    "Тренировка: засчитывается только первая игра дня.",
};

}  // namespace panel_texts
