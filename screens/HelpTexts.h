// The texts of the help pages in every language (field order: EN, CH, DE, ES, FR, IT,
// JP, KO, PL, PT, RU). The first page's title and text are the string table's "Rules"
// and "text help".
#pragma once
#include "data/InterfaceText.h"

namespace help_texts {

// Holds the help pages' wording as constants, one string for each language in the fixed field
// order, with no logic of its own. Neighbouring literals join into one string, so only the commas
// part the languages: a lost comma merges two of them and moves each later language up a place.
// Joining adds no space, so a sentence broken between words needs its space inside the quotes,
// except in Chinese and Japanese. Numbers are written out in the wording, and a rule changed in
// the game has to be changed here in eleven languages.
inline const InterfaceText rule{
    "Tap two equal tiles: they go when a line with at most two turns joins them through "
    "empty places.",
    "点击两块相同的图块：只要有一条最多转两次弯、只经过空位的线能连接它们，它们就会消失。",
    "Tippe zwei gleiche Steine an: Sie verschwinden, wenn eine Linie mit höchstens zwei "
    "Knicken sie über freie Felder verbindet.",
    "Toca dos fichas iguales: desaparecen si una línea con dos giros como máximo las une "
    "por casillas vacías.",
    "Touche deux tuiles identiques: elles partent si une ligne d'au plus deux virages les "
    "relie par des cases vides.",
    "Tocca due tessere uguali: spariscono se una linea con al massimo due curve le unisce "
    "passando per caselle vuote.",
    "同じ絵を2つタップ。空いたマスを通り、曲がりが2回までの線でつながれば消えます。",
    "같은 타일 두 개를 누르세요. 빈칸을 지나 두 번 이하로 꺾이는 선으로 이어지면 사라집니다.",
    "Dotknij dwóch takich samych kafelków: znikną, gdy połączy je linia z najwyżej dwoma "
    "zakrętami biegnąca przez puste pola.",
    "Toque em duas peças iguais: elas somem se uma linha com no máximo duas curvas as ligar "
    "por casas vazias.",
    "Нажмите две одинаковые фишки: они исчезнут, если их соединит линия по пустым клеткам "
    "максимум с двумя поворотами.",
};

// Caption for a straight line, the first of three that count turns. They are separate texts rather
// than one with a number put in, because the noun changes with the count: Russian has "поворота",
// "поворот" and "поворота" again, Polish "zakrętu", "zakręt" and "zakręty".
inline const InterfaceText noTurn{
    "No turn",    "不转弯",    "Kein Knick",  "Sin giros",  "Sans virage",  "Nessuna curva",
    "曲がりなし", "꺾임 없음", "Bez zakrętu", "Sem curvas", "Без поворота",
};
// One turn joins two tiles that share neither row nor column, through the corner where the row of
// one meets the column of the other.
inline const InterfaceText oneTurn{
    "One turn",  "转一次弯",   "Ein Knick",    "Un giro",   "Un virage",    "Una curva",
    "曲がり1回", "한 번 꺾임", "Jeden zakręt", "Uma curva", "Один поворот",
};
// Two is the most that the rule text allows, so the captions end here. If the limit changed, the
// rule text and this set would have to change together.
inline const InterfaceText twoTurns{
    "Two turns", "转两次弯",   "Zwei Knicke", "Dos giros",   "Deux virages", "Due curve",
    "曲がり2回", "두 번 꺾임", "Dwa zakręty", "Duas curvas", "Два поворота",
};

// Title of the part about lines that leave the board. It is kept short in each language, as a
// heading, and the explanation is left to ringText.
inline const InterfaceText ringTitle{
    "Around the board",
    "绕过棋盘",
    "Um das Spielfeld herum",
    "Alrededor del tablero",
    "Autour du plateau",
    "Intorno al tabellone",
    "盤面の外側",
    "보드 바깥으로",
    "Dookoła planszy",
    "Ao redor do tabuleiro",
    "Вокруг поля",
};
// The ring counts as empty places, so the limit of two turns still holds there. Two equal tiles in
// the top row with others between them can be joined this way: up out of the board, along the ring
// and down again, which makes two turns.
inline const InterfaceText ringText{
    "The line may leave the board and run round it through the empty ring along its edge.",
    "连线可以离开棋盘，沿着棋盘边缘外的空白一圈绕过去。",
    "Die Linie darf das Spielfeld verlassen und durch den leeren Rand um es herum laufen.",
    "La línea puede salir del tablero y rodearlo por el borde vacío que lo rodea.",
    "La ligne peut sortir du plateau et en faire le tour par la bordure vide qui l'entoure.",
    "La linea può uscire dal tabellone e girargli intorno lungo il bordo vuoto.",
    "線は盤面の外に出て、まわりの空いた枠を通って回り込めます。",
    "선은 보드 밖으로 나가 가장자리의 빈 테두리를 따라 돌아갈 수 있습니다.",
    "Linia może wyjść poza planszę i obiec ją pustym pasem wokół krawędzi.",
    "A linha pode sair do tabuleiro e contorná-lo pela borda vazia ao seu redor.",
    "Линия может выйти за поле и обогнуть его по пустой рамке вдоль края.",
};

// Several languages share a spelling here, yet each still needs its own entry, since a string is
// matched to its language by position alone.
inline const InterfaceText comboTitle{
    "Combo",  "连击", "Kombo", "Combo", "Combo", "Combo",
    "コンボ", "콤보", "Kombo", "Combo", "Комбо",
};
// The place in the chain multiplies the 10 coins, so three pairs in a row bring 10 + 20 + 30 = 60
// coins, against 30 for three pairs each taken alone. The 5 seconds run from one pair to the next,
// not over the whole chain. The 10, the example series and the 5 have to agree with each other and
// with the game in each language.
inline const InterfaceText comboText{
    "A pair brings 10 coins times its place in the chain: 10, 20, 30... The chain goes on while "
    "each pair follows the last within 5 seconds. Coins buy bonuses.",
    "每对得到的金币是它在连击中的位置乘以10：10、20、30……每对都在上一对之后5秒内消除，连击就会继续"
    "。金币可以购买道具。",
    "Ein Paar bringt 10 Münzen mal seinen Platz in der Kette: 10, 20, 30... Die Kette hält, "
    "solange jedes Paar binnen 5 Sekunden auf das letzte folgt. Mit Münzen kaufst du Boni.",
    "Cada pareja da 10 monedas por su puesto en la cadena: 10, 20, 30... La cadena sigue si cada "
    "pareja llega antes de 5 segundos tras la anterior. Las monedas compran bonus.",
    "Une paire rapporte 10 pièces fois son rang dans la chaîne: 10, 20, 30... La chaîne continue "
    "tant que chaque paire suit la précédente en moins de 5 secondes. Les pièces achètent des "
    "bonus.",
    "Una coppia dà 10 monete per il suo posto nella catena: 10, 20, 30... La catena continua se "
    "ogni coppia segue l'ultima entro 5 secondi. Con le monete compri i bonus.",
    "ペアのコインは連鎖の順番×10：10、20、30…。前のペアから5秒以内に消せば連鎖が続きます。コインで"
    "ボーナスを買えます。",
    "한 쌍의 코인은 연쇄 순서 × 10입니다: 10, 20, 30... 앞 쌍을 없앤 뒤 5초 안에 다음 쌍을 없애면 "
    "연쇄가 이어집니다. 코인으로 보너스를 삽니다.",
    "Para daje 10 monet razy swoje miejsce w łańcuchu: 10, 20, 30... Łańcuch trwa, póki każda para "
    "następuje po poprzedniej w ciągu 5 sekund. Za monety kupisz bonusy.",
    "Cada par dá 10 moedas vezes sua posição na sequência: 10, 20, 30... A sequência continua se "
    "cada par vier até 5 segundos após o anterior. As moedas compram bônus.",
    "Пара приносит 10 монет × её место в цепочке: 10, 20, 30... Цепочка идёт, пока каждая пара "
    "убрана не позже 5 секунд после прошлой. За монеты покупаются бонусы.",
};

// Heading over the four bonus descriptions that follow. German, Polish and Russian use their
// plural here, while the singular and plural look alike in Spanish, French and Italian.
inline const InterfaceText bonusTitle{
    "Bonuses",  "道具",   "Boni",   "Bonus", "Bonus",  "Bonus",
    "ボーナス", "보너스", "Bonusy", "Bônus", "Бонусы",
};
// The words "that can be joined" set this bonus apart from the bomb: it takes a pair that the
// player could have taken too, so a translation must keep that condition.
inline const InterfaceText hintText{
    "Removes a pair that can be joined",
    "消除一对可以连接的图块",
    "Entfernt ein Paar, das sich verbinden lässt",
    "Quita una pareja que se puede unir",
    "Retire une paire qui peut être reliée",
    "Toglie una coppia che si può unire",
    "つなげられるペアを1組消します",
    "이을 수 있는 쌍을 하나 없앱니다",
    "Usuwa parę, którą da się połączyć",
    "Remove um par que pode ser ligado",
    "Убирает пару, которую можно соединить",
};
// The opposite case to the hint: the pair needs no path, so by this wording it still works when no
// move is left. The Japanese text leaves out that the pair is random.
inline const InterfaceText bombText{
    "Removes a random pair, even without a path",
    "随机消除一对，不需要连线",
    "Entfernt ein zufälliges Paar, auch ohne Weg",
    "Quita una pareja al azar, aun sin camino",
    "Retire une paire au hasard, même sans chemin",
    "Toglie una coppia a caso, anche senza percorso",
    "線がなくてもペアを1組消します",
    "길이 없어도 무작위 쌍을 없앱니다",
    "Usuwa losową parę, nawet bez ścieżki",
    "Remove um par ao acaso, mesmo sem caminho",
    "Убирает случайную пару, даже без пути",
};
// The strings stand two to a row here, and the order runs along each row before going down. The 60
// is part of the wording, set against the 300 seconds that clockText names for level 1.
inline const InterfaceText timeText{
    "60 more seconds on the clock",  "时间增加60秒",
    "60 Sekunden mehr auf der Uhr",  "60 segundos más en el reloj",
    "60 secondes de plus au chrono", "60 secondi in più sull'orologio",
    "残り時間が60秒増えます",        "시간이 60초 늘어납니다",
    "60 sekund więcej na zegarze",   "Mais 60 segundos no relógio",
    "Ещё 60 секунд на часах",
};
// Only the tiles still on the board are mixed; the wording promises neither new tiles nor removed
// ones. In several languages "the tiles left" carries that meaning and should survive a rewording.
inline const InterfaceText shuffleText{
    "Mixes the tiles left on the board",
    "打乱棋盘上剩下的图块",
    "Mischt die übrigen Steine neu",
    "Mezcla las fichas que quedan",
    "Mélange les tuiles restantes",
    "Mescola le tessere rimaste",
    "残りの絵を並べ替えます",
    "남은 타일을 섞습니다",
    "Miesza pozostałe kafelki",
    "Embaralha as peças restantes",
    "Перемешивает оставшиеся фишки",
};

// Covers two subjects in one heading, the time limit and the state with no pair to join, because
// clockText explains both in a single paragraph.
inline const InterfaceText clockTitle{
    "Clock and no moves",  "时间与无路可走",        "Uhr und keine Züge", "Reloj y sin jugadas",
    "Chrono et blocage",   "Tempo e nessuna mossa", "時間と手詰まり",     "시간과 막힘",
    "Zegar i brak ruchów", "Relógio e sem jogadas", "Время и тупик",
};
// By this wording level 2 has 295 seconds and level 11 has 300 - 10 * 5 = 250. The 1000 coins
// decide between the panel and a lost level. At the rate in comboText an unbroken chain reaches
// that sum with its 14th pair: 10 * (1 + 2 + ... + 14) = 1050, while 13 pairs give 910. The clock
// stands still only while the panel shows, which each translation has to say.
inline const InterfaceText clockText{
    "Level 1 gives 300 seconds, each next level 5 fewer. When no pair can be joined and you "
    "have 1000 coins, a panel names the bonuses that can help and the clock stops while it "
    "shows; with less, the level is lost.",
    "第1关有300秒，之后每关少5秒。没有可连接的对时，如果你有1000金币，会出现一个面板说明哪些道具能"
    "帮忙，面板显示时时间停止；否则本关失败。",
    "Level 1 hat 300 Sekunden, jedes weitere 5 weniger. Lässt sich kein Paar verbinden und hast "
    "du 1000 Münzen, nennt ein Fenster die Boni, die helfen, und die Uhr steht, solange es offen "
    "ist; sonst ist das Level verloren.",
    "El nivel 1 da 300 segundos y cada siguiente 5 menos. Si no se puede unir ninguna pareja y "
    "tienes 1000 monedas, un panel indica qué bonus ayudan y el reloj se para mientras se ve; si "
    "no, pierdes el nivel.",
    "Le niveau 1 donne 300 secondes, chaque suivant 5 de moins. Si aucune paire ne peut être "
    "reliée et que tu as 1000 pièces, un panneau indique les bonus utiles et le chrono s'arrête "
    "tant qu'il est affiché ; sinon le niveau est perdu.",
    "Il livello 1 dà 300 secondi, ogni livello dopo 5 in meno. Se nessuna coppia si può unire e "
    "hai 1000 monete, un pannello indica i bonus che aiutano e il tempo si ferma finché è aperto; "
    "altrimenti il livello è perso.",
    "ステージ1は300秒、次からは5秒ずつ短くなります。つなげるペアがなく1000コインあれば、役立つボー"
    "ナス"
    "を示すパネルが出て、表示中は時間が止まります。なければ負けです。",
    "레벨 1은 300초, 다음 레벨마다 5초씩 줄어듭니다. 이을 쌍이 없고 코인이 1000개 있으면 도움이 "
    "되는 "
    "보너스를 알려 주는 창이 뜨고, 창이 떠 있는 동안 시간이 멈춥니다. 없으면 레벨에서 집니다.",
    "Poziom 1 daje 300 sekund, każdy kolejny o 5 mniej. Gdy żadnej pary nie da się połączyć, a "
    "masz 1000 monet, okno podaje bonusy, które pomogą, i zegar stoi, dopóki jest otwarte; inaczej "
    "poziom jest przegrany.",
    "O nível 1 dá 300 segundos, cada seguinte 5 a menos. Se nenhum par puder ser ligado e você "
    "tiver 1000 moedas, um painel indica os bônus que ajudam e o relógio para enquanto ele "
    "aparece; senão, o nível está perdido.",
    "На уровень 1 дано 300 секунд, на каждый следующий на 5 меньше. Если пар больше нет, а у вас "
    "есть 1000 монет, окно подскажет, какие бонусы помогут, и пока оно открыто, часы стоят; иначе "
    "уровень проигран.",
};

// Said before a player meets it: a lost level ends the whole game.
inline const InterfaceText gameOverText{
    "Losing a level ends the game: the next one starts at level 1. Your record is kept.",
    "输掉一关游戏就结束了：下一局从第1关开始。你的纪录会保留。",
    "Ein verlorenes Level beendet das Spiel: Das nächste beginnt bei Level 1. Dein Rekord bleibt.",
    "Perder un nivel termina la partida: la siguiente empieza en el nivel 1. Tu récord se guarda.",
    "Perdre un niveau termine la partie: la suivante recommence au niveau 1. Ton record est gardé.",
    "Perdere un livello chiude la partita: la prossima riparte dal livello 1. Il tuo record resta.",
    "ステージに負けるとゲームは終わり、次はステージ1から。記録は残ります。",
    "레벨에서 지면 게임이 끝나고 다음 게임은 레벨 1부터 시작합니다. 기록은 남습니다.",
    "Przegrany poziom kończy grę: następna zaczyna się od poziomu 1. Twój rekord zostaje.",
    "Perder um nível encerra o jogo: o próximo começa no nível 1. Seu recorde fica guardado.",
    "Проигранный уровень завершает игру: следующая начнётся с уровня 1. Рекорд сохранится.",
};

}  // namespace help_texts
