// Texts of the daily leaderboard: its panel (the opt-in, what is sent, the top and the
// standing, the streak and the calendar) and the share card. "#" and "$" are filled with
// numbers.
#include "data/LocalizationText.h"

// Returns the leaderboard and share card wording as one static XML literal, keyed by the English
// text, with eleven languages under each key. Placeholders must be matched by their sign and not
// by their position: for rank 3 of 40, English reads "Your rank: 3 of 40", while Japanese and
// Korean put "$" first and so show 40 before 3. In the nickname line "#" stands for a name, and in
// the "#%" line the percent sign is plain text that stays after the number. The raw literal lets
// quotes and apostrophes stand unescaped for C++, but "&" and "<" in a text would still need XML
// escapes.
const char* LocalizationText::leaderText() {
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Leaderboard">
    <TextKey name="Daily leaderboard">
      <CH>每日排行榜</CH>
      <DE>Tages-Bestenliste</DE>
      <EN>Daily leaderboard</EN>
      <ES>Clasificación diaria</ES>
      <FR>Classement du jour</FR>
      <IT>Classifica del giorno</IT>
      <JP>デイリーランキング</JP>
      <KO>일일 순위표</KO>
      <PL>Ranking dnia</PL>
      <PT>Classificação diária</PT>
      <RU>Рейтинг дня</RU>
    </TextKey>
    <TextKey name="Take part in the daily leaderboard">
      <CH>参加每日排行榜</CH>
      <DE>An der Tages-Bestenliste teilnehmen</DE>
      <EN>Take part in the daily leaderboard</EN>
      <ES>Participar en la clasificación diaria</ES>
      <FR>Participer au classement du jour</FR>
      <IT>Partecipa alla classifica del giorno</IT>
      <JP>デイリーランキングに参加する</JP>
      <KO>일일 순위표에 참여</KO>
      <PL>Bierz udział w rankingu dnia</PL>
      <PT>Participar da classificação diária</PT>
      <RU>Участвовать в рейтинге дня</RU>
    </TextKey>
    <TextKey name="Nickname: #">
      <CH>昵称：#</CH>
      <DE>Spitzname: #</DE>
      <EN>Nickname: #</EN>
      <ES>Apodo: #</ES>
      <FR>Pseudo : #</FR>
      <IT>Soprannome: #</IT>
      <JP>ニックネーム：#</JP>
      <KO>닉네임: #</KO>
      <PL>Pseudonim: #</PL>
      <PT>Apelido: #</PT>
      <RU>Ник: #</RU>
    </TextKey>
    <TextKey name="Sent when on: the day's moves, your nickname and a random device id. Nothing else.">
      <CH>开启后发送：当天的走法、你的昵称和一个随机设备编号。不发送其他内容。</CH>
      <DE>Wenn an, gesendet: die Züge des Tages, dein Spitzname und eine zufällige Geräte-ID. Sonst nichts.</DE>
      <EN>Sent when on: the day's moves, your nickname and a random device id. Nothing else.</EN>
      <ES>Si está activado se envía: los movimientos del día, tu apodo y un id de dispositivo al azar. Nada más.</ES>
      <FR>Envoyé si activé : les coups du jour, ton pseudo et un identifiant d'appareil aléatoire. Rien d'autre.</FR>
      <IT>Se attivo si invia: le mosse del giorno, il tuo soprannome e un id casuale del dispositivo. Nient'altro.</IT>
      <JP>オンのとき送信：その日の手順、ニックネーム、ランダムな端末ID。それ以外は送りません。</JP>
      <KO>켜면 전송: 오늘의 수, 닉네임, 무작위 기기 ID. 그 외에는 없습니다.</KO>
      <PL>Gdy włączone, wysyłane są: ruchy dnia, pseudonim i losowy identyfikator urządzenia. Nic więcej.</PL>
      <PT>Quando ligado, envia: os lances do dia, seu apelido e um id aleatório do aparelho. Nada mais.</PT>
      <RU>Если включено, отправляются: ходы дня, ник и случайный номер устройства. Больше ничего.</RU>
    </TextKey>
    <TextKey name="Not connected">
      <CH>未连接</CH>
      <DE>Nicht verbunden</DE>
      <EN>Not connected</EN>
      <ES>Sin conexión</ES>
      <FR>Non connecté</FR>
      <IT>Non connesso</IT>
      <JP>未接続</JP>
      <KO>연결되지 않음</KO>
      <PL>Brak połączenia</PL>
      <PT>Não conectado</PT>
      <RU>Нет подключения</RU>
    </TextKey>
    <TextKey name="The leaderboard cannot be reached now">
      <CH>现在无法连接排行榜</CH>
      <DE>Die Bestenliste ist gerade nicht erreichbar</DE>
      <EN>The leaderboard cannot be reached now</EN>
      <ES>Ahora no se puede llegar a la clasificación</ES>
      <FR>Le classement est injoignable pour l'instant</FR>
      <IT>Ora la classifica non è raggiungibile</IT>
      <JP>今はランキングにつながりません</JP>
      <KO>지금은 순위표에 연결할 수 없습니다</KO>
      <PL>Ranking jest teraz nieosiągalny</PL>
      <PT>Agora não é possível acessar a classificação</PT>
      <RU>Рейтинг сейчас недоступен</RU>
    </TextKey>
    <TextKey name="Turn it on to see the day's best">
      <CH>开启后可查看当天最佳</CH>
      <DE>Schalte es ein, um die Besten des Tages zu sehen</DE>
      <EN>Turn it on to see the day's best</EN>
      <ES>Actívalo para ver a los mejores del día</ES>
      <FR>Active-le pour voir les meilleurs du jour</FR>
      <IT>Attivala per vedere i migliori del giorno</IT>
      <JP>オンにするとその日のベストが見られます</JP>
      <KO>켜면 오늘의 최고 기록을 볼 수 있습니다</KO>
      <PL>Włącz, aby zobaczyć najlepszych dnia</PL>
      <PT>Ligue para ver os melhores do dia</PT>
      <RU>Включите, чтобы увидеть лучших за день</RU>
    </TextKey>
    <TextKey name="Loading">
      <CH>加载中</CH>
      <DE>Wird geladen</DE>
      <EN>Loading</EN>
      <ES>Cargando</ES>
      <FR>Chargement</FR>
      <IT>Caricamento</IT>
      <JP>読み込み中</JP>
      <KO>불러오는 중</KO>
      <PL>Wczytywanie</PL>
      <PT>Carregando</PT>
      <RU>Загрузка</RU>
    </TextKey>
    <TextKey name="No games yet today">
      <CH>今天还没有对局</CH>
      <DE>Heute noch keine Spiele</DE>
      <EN>No games yet today</EN>
      <ES>Aún no hay partidas hoy</ES>
      <FR>Pas encore de partie aujourd'hui</FR>
      <IT>Ancora nessuna partita oggi</IT>
      <JP>今日はまだ対戦がありません</JP>
      <KO>오늘은 아직 게임이 없습니다</KO>
      <PL>Dziś jeszcze nie ma gier</PL>
      <PT>Ainda não há partidas hoje</PT>
      <RU>Сегодня ещё нет игр</RU>
    </TextKey>
    <TextKey name="Your rank: # of $">
      <CH>你的名次：第 # 名，共 $ 名</CH>
      <DE>Dein Platz: # von $</DE>
      <EN>Your rank: # of $</EN>
      <ES>Tu puesto: # de $</ES>
      <FR>Ton rang : # sur $</FR>
      <IT>Il tuo posto: # di $</IT>
      <JP>あなたの順位：$ 人中 # 位</JP>
      <KO>내 순위: $명 중 #위</KO>
      <PL>Twoje miejsce: # z $</PL>
      <PT>Sua posição: # de $</PT>
      <RU>Ваше место: # из $</RU>
    </TextKey>
    <TextKey name="As good as or better than #% of the day's games">
      <CH>不低于当天 #% 的对局</CH>
      <DE>So gut wie oder besser als #% der Spiele des Tages</DE>
      <EN>As good as or better than #% of the day's games</EN>
      <ES>Igual o mejor que el #% de las partidas del día</ES>
      <FR>Aussi bien ou mieux que #% des parties du jour</FR>
      <IT>Pari o migliore del #% delle partite del giorno</IT>
      <JP>その日の対局の #% と同じかそれ以上</JP>
      <KO>오늘 게임의 #%와 같거나 더 좋음</KO>
      <PL>Tak dobrze lub lepiej niż #% gier dnia</PL>
      <PT>Igual ou melhor que #% das partidas do dia</PT>
      <RU>Не хуже #% игр дня</RU>
    </TextKey>
    <TextKey name="Yesterday's top 3">
      <CH>昨天的前三名</CH>
      <DE>Die Top 3 von gestern</DE>
      <EN>Yesterday's top 3</EN>
      <ES>Los 3 mejores de ayer</ES>
      <FR>Le top 3 d'hier</FR>
      <IT>I primi 3 di ieri</IT>
      <JP>昨日のトップ3</JP>
      <KO>어제의 상위 3명</KO>
      <PL>Najlepsza trójka wczoraj</PL>
      <PT>Os 3 melhores de ontem</PT>
      <RU>Тройка лучших вчера</RU>
    </TextKey>
    <TextKey name="Your game waits to be sent">
      <CH>你的对局等待发送</CH>
      <DE>Dein Spiel wartet auf das Senden</DE>
      <EN>Your game waits to be sent</EN>
      <ES>Tu partida espera a ser enviada</ES>
      <FR>Ta partie attend d'être envoyée</FR>
      <IT>La tua partita attende di essere inviata</IT>
      <JP>あなたの対局は送信待ちです</JP>
      <KO>게임이 전송을 기다리고 있습니다</KO>
      <PL>Twoja gra czeka na wysłanie</PL>
      <PT>Sua partida aguarda envio</PT>
      <RU>Ваша игра ждёт отправки</RU>
    </TextKey>
    <TextKey name="The leaderboard refused your game">
      <CH>排行榜拒绝了你的对局</CH>
      <DE>Die Bestenliste hat dein Spiel abgelehnt</DE>
      <EN>The leaderboard refused your game</EN>
      <ES>La clasificación rechazó tu partida</ES>
      <FR>Le classement a refusé ta partie</FR>
      <IT>La classifica ha rifiutato la tua partita</IT>
      <JP>ランキングはこの対局を受け付けませんでした</JP>
      <KO>순위표가 게임을 거부했습니다</KO>
      <PL>Ranking odrzucił twoją grę</PL>
      <PT>A classificação recusou sua partida</PT>
      <RU>Рейтинг отклонил вашу игру</RU>
    </TextKey>
    <TextKey name="Streak: #">
      <CH>连续：#</CH>
      <DE>Serie: #</DE>
      <EN>Streak: #</EN>
      <ES>Racha: #</ES>
      <FR>Série : #</FR>
      <IT>Serie: #</IT>
      <JP>連続：#</JP>
      <KO>연속: #</KO>
      <PL>Seria: #</PL>
      <PT>Sequência: #</PT>
      <RU>Серия: #</RU>
    </TextKey>
    <TextKey name="The last 8 weeks">
      <CH>最近 8 周</CH>
      <DE>Die letzten 8 Wochen</DE>
      <EN>The last 8 weeks</EN>
      <ES>Las últimas 8 semanas</ES>
      <FR>Les 8 dernières semaines</FR>
      <IT>Le ultime 8 settimane</IT>
      <JP>直近8週間</JP>
      <KO>최근 8주</KO>
      <PL>Ostatnie 8 tygodni</PL>
      <PT>As últimas 8 semanas</PT>
      <RU>Последние 8 недель</RU>
    </TextKey>
    <TextKey name="Share">
      <CH>分享</CH>
      <DE>Teilen</DE>
      <EN>Share</EN>
      <ES>Compartir</ES>
      <FR>Partager</FR>
      <IT>Condividi</IT>
      <JP>シェア</JP>
      <KO>공유</KO>
      <PL>Udostępnij</PL>
      <PT>Compartilhar</PT>
      <RU>Поделиться</RU>
    </TextKey>
    <TextKey name="Copied">
      <CH>已复制</CH>
      <DE>Kopiert</DE>
      <EN>Copied</EN>
      <ES>Copiado</ES>
      <FR>Copié</FR>
      <IT>Copiato</IT>
      <JP>コピーしました</JP>
      <KO>복사됨</KO>
      <PL>Skopiowano</PL>
      <PT>Copiado</PT>
      <RU>Скопировано</RU>
    </TextKey>
    <TextKey name="Could not copy">
      <CH>无法复制</CH>
      <DE>Kopieren nicht möglich</DE>
      <EN>Could not copy</EN>
      <ES>No se pudo copiar</ES>
      <FR>Copie impossible</FR>
      <IT>Impossibile copiare</IT>
      <JP>コピーできませんでした</JP>
      <KO>복사하지 못했습니다</KO>
      <PL>Nie udało się skopiować</PL>
      <PT>Não foi possível copiar</PT>
      <RU>Не удалось скопировать</RU>
    </TextKey>
    <TextKey name="Play the day's game to share it">
      <CH>先玩当天的游戏再分享</CH>
      <DE>Spiel das Tagesspiel, um es zu teilen</DE>
      <EN>Play the day's game to share it</EN>
      <ES>Juega la partida del día para compartirla</ES>
      <FR>Joue la partie du jour pour la partager</FR>
      <IT>Gioca la partita del giorno per condividerla</IT>
      <JP>その日のゲームを遊ぶとシェアできます</JP>
      <KO>오늘의 게임을 해야 공유할 수 있습니다</KO>
      <PL>Zagraj w grę dnia, by ją udostępnić</PL>
      <PT>Jogue a partida do dia para compartilhar</PT>
      <RU>Сыграйте игру дня, чтобы поделиться</RU>
    </TextKey>
    <TextKey name="Daily game">
      <CH>每日游戏</CH>
      <DE>Tagesspiel</DE>
      <EN>Daily game</EN>
      <ES>Partida del día</ES>
      <FR>Partie du jour</FR>
      <IT>Partita del giorno</IT>
      <JP>デイリーゲーム</JP>
      <KO>일일 게임</KO>
      <PL>Gra dnia</PL>
      <PT>Jogo do dia</PT>
      <RU>Игра дня</RU>
    </TextKey>
    <TextKey name="Board cleared!">
      <CH>棋盘清空了！</CH>
      <DE>Feld geleert!</DE>
      <EN>Board cleared!</EN>
      <ES>¡Tablero despejado!</ES>
      <FR>Plateau vidé !</FR>
      <IT>Tavola liberata!</IT>
      <JP>盤面クリア！</JP>
      <KO>판을 모두 비웠습니다!</KO>
      <PL>Plansza oczyszczona!</PL>
      <PT>Tabuleiro limpo!</PT>
      <RU>Доска очищена!</RU>
    </TextKey>
    <TextKey name="Time ran out">
      <CH>时间到了</CH>
      <DE>Die Zeit ist um</DE>
      <EN>Time ran out</EN>
      <ES>Se acabó el tiempo</ES>
      <FR>Le temps est écoulé</FR>
      <IT>Il tempo è scaduto</IT>
      <JP>時間切れ</JP>
      <KO>시간이 다 되었습니다</KO>
      <PL>Skończył się czas</PL>
      <PT>O tempo acabou</PT>
      <RU>Время вышло</RU>
    </TextKey>
    <TextKey name="No moves left">
      <CH>没有可走的了</CH>
      <DE>Keine Züge mehr</DE>
      <EN>No moves left</EN>
      <ES>No quedan movimientos</ES>
      <FR>Plus aucun coup</FR>
      <IT>Nessuna mossa rimasta</IT>
      <JP>もう手がありません</JP>
      <KO>더 이상 둘 수가 없습니다</KO>
      <PL>Brak ruchów</PL>
      <PT>Sem jogadas</PT>
      <RU>Ходов больше нет</RU>
    </TextKey>
    <TextKey name="Coins: #">
      <CH>金币：#</CH>
      <DE>Münzen: #</DE>
      <EN>Coins: #</EN>
      <ES>Monedas: #</ES>
      <FR>Pièces : #</FR>
      <IT>Monete: #</IT>
      <JP>コイン：#</JP>
      <KO>코인: #</KO>
      <PL>Monety: #</PL>
      <PT>Moedas: #</PT>
      <RU>Монеты: #</RU>
    </TextKey>
    <TextKey name="Best combo: #">
      <CH>最佳连击：#</CH>
      <DE>Beste Kombo: #</DE>
      <EN>Best combo: #</EN>
      <ES>Mejor combo: #</ES>
      <FR>Meilleur combo : #</FR>
      <IT>Combo migliore: #</IT>
      <JP>最高コンボ：#</JP>
      <KO>최고 콤보: #</KO>
      <PL>Najlepsze kombo: #</PL>
      <PT>Melhor combo: #</PT>
      <RU>Лучшее комбо: #</RU>
    </TextKey>
    <TextKey name="Bonuses: #">
      <CH>道具：#</CH>
      <DE>Boni: #</DE>
      <EN>Bonuses: #</EN>
      <ES>Bonos: #</ES>
      <FR>Bonus : #</FR>
      <IT>Bonus: #</IT>
      <JP>ボーナス：#</JP>
      <KO>보너스: #</KO>
      <PL>Bonusy: #</PL>
      <PT>Bônus: #</PT>
      <RU>Бонусы: #</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
