/*
 * Holds the headings and lines of the best-games panel, one string per language, matched by
 * position. The panel fills in the "#" when it shows them.
 */
#include "screens/BestGamesTexts.h"

namespace BestGamesTexts {

// Field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU.

const InterfaceText title{
    "Best games",         "最佳游戏",         "Beste Spiele", "Mejores partidas",
    "Meilleures parties", "Migliori partite", "ベストゲーム", "최고 게임",
    "Najlepsze gry",      "Melhores jogos",   "Лучшие игры",
};

const InterfaceText levels{
    "Levels",   "关卡", "Level",   "Niveles", "Niveaux", "Livelli",
    "ステージ", "레벨", "Poziomy", "Níveis",  "Уровни",
};

const InterfaceText money{
    "Coins",  "金币", "Münzen", "Monedas", "Pièces", "Monete",
    "コイン", "코인", "Monety", "Moedas",  "Монеты",
};

const InterfaceText date{
    "Date", "日期", "Datum", "Fecha", "Date", "Data", "日付", "날짜", "Data", "Data", "Дата",
};

// Keep exactly one "#" in each entry, as only the first is replaced by the count.
const InterfaceText played{
    "Games played: #",    "已玩局数：#",        "Gespielte Spiele: #", "Partidas jugadas: #",
    "Parties jouées : #", "Partite giocate: #", "プレイ回数：#",       "플레이한 게임: #",
    "Rozegrane gry: #",   "Jogos jogados: #",   "Сыграно игр: #",
};

// The "X#" is replaced as a pair when there is no combo yet, so no space or other sign may come
// between the two.
const InterfaceText combo{
    "Best combo: X#",      "最高连击：X#",      "Beste Kombo: X#",  "Mejor combo: X#",
    "Meilleur combo : X#", "Miglior combo: X#", "最高コンボ：X#",   "최고 콤보: X#",
    "Najlepsze combo: X#", "Melhor combo: X#",  "Лучшее комбо: X#",
};

// Shown only while the table is empty; otherwise its label is blanked.
const InterfaceText none{
    "No games yet",           "还没有游戏记录",        "Noch keine Spiele",
    "Aún no hay partidas",    "Pas encore de parties", "Ancora nessuna partita",
    "まだゲームがありません", "아직 게임이 없습니다",  "Brak gier",
    "Ainda não há jogos",     "Игр пока нет",
};

}  // namespace BestGamesTexts
