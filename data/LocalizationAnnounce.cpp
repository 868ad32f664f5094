// What the game says to a screen reader (app/ScreenReader): what happens in play, the
// place the keyboard stands on, the tiles' kinds and the names of the buttons that show
// only a picture, and the page's own name. "#" and "$" are filled with numbers, "@"
// with a tile's kind; "{#:...}" picks the plural form (data/Plural).
#include "data/LocalizationText.h"

// Returns the constant XML text, owned by the program and not to be freed. Here the name and the
// English text often differ, so a name cannot stand in for its text: "Empty place" reads "empty",
// "Row #, column $: @" reads with a comma in place of the colon, and the "(said)" in "Combo #
// (said)" and "Level # (said)" belongs to the key alone. The kinds of tile are lower case in
// English because they are put inside a sentence: row 3, column 7 and "Dog" give "Row 3, column 7,
// dog".
const char* LocalizationText::announceText() {
    // The LTEXT delimiter is needed: a name ending in "(said)" puts a parenthesis right before a
    // quote, which would end a plain raw literal there. The braces give only the word; the "#"
    // outside them gives the number. So "# seconds left" reads "1 second left" for 1 and "5
    // seconds left" for 5. Polish has three forms: "Została 1 sekunda", "Zostały 3 sekundy",
    // "Zostało 5 sekund". In Spanish, French, Italian and Portuguese the middle form, as in "de
    // segundos", is the one for round millions. Keep the number and order of forms when editing.
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section name="Announce">
    <TextKey name="Pair removed, # left">
      <CH>消除一对，还剩 # 对</CH>
      <DE>Paar entfernt, noch # übrig</DE>
      <EN>Pair removed, # left</EN>
      <ES>Pareja eliminada, {#:queda|quedan|quedan} #</ES>
      <FR>Paire retirée, il en reste #</FR>
      <IT>Coppia rimossa, {#:ne resta|ne restano|ne restano} #</IT>
      <JP>ペアを消しました。残り # 組</JP>
      <KO>짝을 지웠습니다. # 쌍 남음</KO>
      <PL>Para usunięta, {#:została|zostały|zostało} #</PL>
      <PT>Par removido, {#:resta|restam|restam} #</PT>
      <RU>Пара убрана, {#:осталась|осталось|осталось} #</RU>
    </TextKey>
    <TextKey name="Selected">
      <CH>已选中</CH>
      <DE>Ausgewählt</DE>
      <EN>Selected</EN>
      <ES>Seleccionada</ES>
      <FR>Sélectionnée</FR>
      <IT>Selezionata</IT>
      <JP>選択しました</JP>
      <KO>선택됨</KO>
      <PL>Zaznaczono</PL>
      <PT>Selecionada</PT>
      <RU>Выбрано</RU>
    </TextKey>
    <TextKey name="These two cannot be joined">
      <CH>这两块无法连接</CH>
      <DE>Diese beiden lassen sich nicht verbinden</DE>
      <EN>These two cannot be joined</EN>
      <ES>Estas dos no se pueden unir</ES>
      <FR>Ces deux-là ne peuvent pas être reliées</FR>
      <IT>Queste due non si possono unire</IT>
      <JP>この2つはつなげません</JP>
      <KO>이 둘은 이을 수 없습니다</KO>
      <PL>Tych dwóch nie da się połączyć</PL>
      <PT>Estas duas não podem ser ligadas</PT>
      <RU>Эти две не соединить</RU>
    </TextKey>
    <TextKey name="Combo # (said)">
      <CH>连击 #</CH>
      <DE>Kombo #</DE>
      <EN>Combo #</EN>
      <ES>Combo #</ES>
      <FR>Combo #</FR>
      <IT>Combo #</IT>
      <JP>コンボ #</JP>
      <KO>콤보 #</KO>
      <PL>Kombo #</PL>
      <PT>Combo #</PT>
      <RU>Комбо #</RU>
    </TextKey>
    <TextKey name="Level # (said)">
      <CH>第 # 关</CH>
      <DE>Level #</DE>
      <EN>Level #</EN>
      <ES>Nivel #</ES>
      <FR>Niveau #</FR>
      <IT>Livello #</IT>
      <JP>ステージ #</JP>
      <KO>레벨 #</KO>
      <PL>Poziom #</PL>
      <PT>Nível #</PT>
      <RU>Уровень #</RU>
    </TextKey>
    <TextKey name="No moves left: use the bomb or the reshuffle">
      <CH>没有可走的了：请用炸弹或洗牌</CH>
      <DE>Keine Züge mehr: nimm die Bombe oder das Mischen</DE>
      <EN>No moves left: use the bomb or the reshuffle</EN>
      <ES>No quedan movimientos: usa la bomba o baraja</ES>
      <FR>Plus aucun coup : utilise la bombe ou le mélange</FR>
      <IT>Nessuna mossa rimasta: usa la bomba o rimescola</IT>
      <JP>もう動かせません：ボムかシャッフルを使いましょう</JP>
      <KO>더 이상 움직일 수 없습니다: 폭탄이나 섞기를 쓰세요</KO>
      <PL>Brak ruchów: użyj bomby lub tasowania</PL>
      <PT>Sem jogadas: use a bomba ou embaralhe</PT>
      <RU>Ходов нет: используйте бомбу или перемешивание</RU>
    </TextKey>
    <TextKey name="# seconds left">
      <CH>还剩 # 秒</CH>
      <DE>Noch # {#:Sekunde|Sekunden}</DE>
      <EN># {#:second|seconds} left</EN>
      <ES>{#:Queda|Quedan|Quedan} # {#:segundo|de segundos|segundos}</ES>
      <FR>Plus que # {#:seconde|de secondes|secondes}</FR>
      <IT>{#:Resta|Restano|Restano} # {#:secondo|di secondi|secondi}</IT>
      <JP>残り # 秒</JP>
      <KO># 초 남음</KO>
      <PL>{#:Została|Zostały|Zostało} # {#:sekunda|sekundy|sekund}</PL>
      <PT>{#:Resta|Restam|Restam} # {#:segundo|de segundos|segundos}</PT>
      <RU>{#:Осталась|Осталось|Осталось} # {#:секунда|секунды|секунд}</RU>
    </TextKey>
    <TextKey name="Row #, column $: @">
      <CH>第 # 行，第 $ 列，@</CH>
      <DE>Reihe #, Spalte $, @</DE>
      <EN>Row #, column $, @</EN>
      <ES>Fila #, columna $, @</ES>
      <FR>Ligne #, colonne $, @</FR>
      <IT>Riga #, colonna $, @</IT>
      <JP># 行 $ 列、@</JP>
      <KO># 행 $ 열, @</KO>
      <PL>Wiersz #, kolumna $, @</PL>
      <PT>Linha #, coluna $, @</PT>
      <RU>Ряд #, столбец $, @</RU>
    </TextKey>
    <TextKey name="Empty place">
      <CH>空位</CH>
      <DE>leer</DE>
      <EN>empty</EN>
      <ES>vacía</ES>
      <FR>vide</FR>
      <IT>vuota</IT>
      <JP>空き</JP>
      <KO>빈칸</KO>
      <PL>puste</PL>
      <PT>vazia</PT>
      <RU>пусто</RU>
    </TextKey>
    <TextKey name="Tile #">
      <CH>图块 #</CH>
      <DE>Stein #</DE>
      <EN>tile #</EN>
      <ES>ficha #</ES>
      <FR>tuile #</FR>
      <IT>tessera #</IT>
      <JP>タイル #</JP>
      <KO>타일 #</KO>
      <PL>kafelek #</PL>
      <PT>peça #</PT>
      <RU>плитка #</RU>
    </TextKey>
    <TextKey name="Dog">
      <CH>狗</CH>
      <DE>Hund</DE>
      <EN>dog</EN>
      <ES>perro</ES>
      <FR>chien</FR>
      <IT>cane</IT>
      <JP>犬</JP>
      <KO>개</KO>
      <PL>pies</PL>
      <PT>cachorro</PT>
      <RU>собака</RU>
    </TextKey>
    <TextKey name="Cat">
      <CH>猫</CH>
      <DE>Katze</DE>
      <EN>cat</EN>
      <ES>gato</ES>
      <FR>chat</FR>
      <IT>gatto</IT>
      <JP>猫</JP>
      <KO>고양이</KO>
      <PL>kot</PL>
      <PT>gato</PT>
      <RU>кошка</RU>
    </TextKey>
    <TextKey name="Mouse">
      <CH>老鼠</CH>
      <DE>Maus</DE>
      <EN>mouse</EN>
      <ES>ratón</ES>
      <FR>souris</FR>
      <IT>topo</IT>
      <JP>ネズミ</JP>
      <KO>쥐</KO>
      <PL>mysz</PL>
      <PT>rato</PT>
      <RU>мышь</RU>
    </TextKey>
    <TextKey name="Rabbit">
      <CH>兔子</CH>
      <DE>Hase</DE>
      <EN>rabbit</EN>
      <ES>conejo</ES>
      <FR>lapin</FR>
      <IT>coniglio</IT>
      <JP>ウサギ</JP>
      <KO>토끼</KO>
      <PL>królik</PL>
      <PT>coelho</PT>
      <RU>кролик</RU>
    </TextKey>
    <TextKey name="Fox">
      <CH>狐狸</CH>
      <DE>Fuchs</DE>
      <EN>fox</EN>
      <ES>zorro</ES>
      <FR>renard</FR>
      <IT>volpe</IT>
      <JP>キツネ</JP>
      <KO>여우</KO>
      <PL>lis</PL>
      <PT>raposa</PT>
      <RU>лиса</RU>
    </TextKey>
    <TextKey name="Bear">
      <CH>熊</CH>
      <DE>Bär</DE>
      <EN>bear</EN>
      <ES>oso</ES>
      <FR>ours</FR>
      <IT>orso</IT>
      <JP>クマ</JP>
      <KO>곰</KO>
      <PL>niedźwiedź</PL>
      <PT>urso</PT>
      <RU>медведь</RU>
    </TextKey>
    <TextKey name="Panda">
      <CH>熊猫</CH>
      <DE>Panda</DE>
      <EN>panda</EN>
      <ES>panda</ES>
      <FR>panda</FR>
      <IT>panda</IT>
      <JP>パンダ</JP>
      <KO>판다</KO>
      <PL>panda</PL>
      <PT>panda</PT>
      <RU>панда</RU>
    </TextKey>
    <TextKey name="Whale">
      <CH>鲸鱼</CH>
      <DE>Wal</DE>
      <EN>whale</EN>
      <ES>ballena</ES>
      <FR>baleine</FR>
      <IT>balena</IT>
      <JP>クジラ</JP>
      <KO>고래</KO>
      <PL>wieloryb</PL>
      <PT>baleia</PT>
      <RU>кит</RU>
    </TextKey>
    <TextKey name="Tiger">
      <CH>老虎</CH>
      <DE>Tiger</DE>
      <EN>tiger</EN>
      <ES>tigre</ES>
      <FR>tigre</FR>
      <IT>tigre</IT>
      <JP>トラ</JP>
      <KO>호랑이</KO>
      <PL>tygrys</PL>
      <PT>tigre</PT>
      <RU>тигр</RU>
    </TextKey>
    <TextKey name="Lion">
      <CH>狮子</CH>
      <DE>Löwe</DE>
      <EN>lion</EN>
      <ES>león</ES>
      <FR>lion</FR>
      <IT>leone</IT>
      <JP>ライオン</JP>
      <KO>사자</KO>
      <PL>lew</PL>
      <PT>leão</PT>
      <RU>лев</RU>
    </TextKey>
    <TextKey name="Bee">
      <CH>蜜蜂</CH>
      <DE>Biene</DE>
      <EN>bee</EN>
      <ES>abeja</ES>
      <FR>abeille</FR>
      <IT>ape</IT>
      <JP>ハチ</JP>
      <KO>벌</KO>
      <PL>pszczoła</PL>
      <PT>abelha</PT>
      <RU>пчела</RU>
    </TextKey>
    <TextKey name="Pig">
      <CH>猪</CH>
      <DE>Schwein</DE>
      <EN>pig</EN>
      <ES>cerdo</ES>
      <FR>cochon</FR>
      <IT>maiale</IT>
      <JP>ブタ</JP>
      <KO>돼지</KO>
      <PL>świnia</PL>
      <PT>porco</PT>
      <RU>свинья</RU>
    </TextKey>
    <TextKey name="Frog">
      <CH>青蛙</CH>
      <DE>Frosch</DE>
      <EN>frog</EN>
      <ES>rana</ES>
      <FR>grenouille</FR>
      <IT>rana</IT>
      <JP>カエル</JP>
      <KO>개구리</KO>
      <PL>żaba</PL>
      <PT>sapo</PT>
      <RU>лягушка</RU>
    </TextKey>
    <TextKey name="Ladybug">
      <CH>瓢虫</CH>
      <DE>Marienkäfer</DE>
      <EN>ladybug</EN>
      <ES>mariquita</ES>
      <FR>coccinelle</FR>
      <IT>coccinella</IT>
      <JP>テントウムシ</JP>
      <KO>무당벌레</KO>
      <PL>biedronka</PL>
      <PT>joaninha</PT>
      <RU>божья коровка</RU>
    </TextKey>
    <TextKey name="Chicken">
      <CH>鸡</CH>
      <DE>Huhn</DE>
      <EN>chicken</EN>
      <ES>gallina</ES>
      <FR>poule</FR>
      <IT>gallina</IT>
      <JP>ニワトリ</JP>
      <KO>닭</KO>
      <PL>kura</PL>
      <PT>galinha</PT>
      <RU>курица</RU>
    </TextKey>
    <TextKey name="Penguin">
      <CH>企鹅</CH>
      <DE>Pinguin</DE>
      <EN>penguin</EN>
      <ES>pingüino</ES>
      <FR>pingouin</FR>
      <IT>pinguino</IT>
      <JP>ペンギン</JP>
      <KO>펭귄</KO>
      <PL>pingwin</PL>
      <PT>pinguim</PT>
      <RU>пингвин</RU>
    </TextKey>
    <TextKey name="Owl">
      <CH>猫头鹰</CH>
      <DE>Eule</DE>
      <EN>owl</EN>
      <ES>búho</ES>
      <FR>hibou</FR>
      <IT>gufo</IT>
      <JP>フクロウ</JP>
      <KO>부엉이</KO>
      <PL>sowa</PL>
      <PT>coruja</PT>
      <RU>сова</RU>
    </TextKey>
    <TextKey name="Turtle">
      <CH>乌龟</CH>
      <DE>Schildkröte</DE>
      <EN>turtle</EN>
      <ES>tortuga</ES>
      <FR>tortue</FR>
      <IT>tartaruga</IT>
      <JP>カメ</JP>
      <KO>거북</KO>
      <PL>żółw</PL>
      <PT>tartaruga</PT>
      <RU>черепаха</RU>
    </TextKey>
    <TextKey name="Octopus">
      <CH>章鱼</CH>
      <DE>Krake</DE>
      <EN>octopus</EN>
      <ES>pulpo</ES>
      <FR>pieuvre</FR>
      <IT>polpo</IT>
      <JP>タコ</JP>
      <KO>문어</KO>
      <PL>ośmiornica</PL>
      <PT>polvo</PT>
      <RU>осьминог</RU>
    </TextKey>
    <TextKey name="Unicorn">
      <CH>独角兽</CH>
      <DE>Einhorn</DE>
      <EN>unicorn</EN>
      <ES>unicornio</ES>
      <FR>licorne</FR>
      <IT>unicorno</IT>
      <JP>ユニコーン</JP>
      <KO>유니콘</KO>
      <PL>jednorożec</PL>
      <PT>unicórnio</PT>
      <RU>единорог</RU>
    </TextKey>
    <TextKey name="Play">
      <CH>开始</CH>
      <DE>Spielen</DE>
      <EN>Play</EN>
      <ES>Jugar</ES>
      <FR>Jouer</FR>
      <IT>Gioca</IT>
      <JP>プレイ</JP>
      <KO>플레이</KO>
      <PL>Graj</PL>
      <PT>Jogar</PT>
      <RU>Играть</RU>
    </TextKey>
    <TextKey name="Best games">
      <CH>最佳成绩</CH>
      <DE>Beste Spiele</DE>
      <EN>Best games</EN>
      <ES>Mejores partidas</ES>
      <FR>Meilleures parties</FR>
      <IT>Migliori partite</IT>
      <JP>ベストゲーム</JP>
      <KO>최고 기록</KO>
      <PL>Najlepsze gry</PL>
      <PT>Melhores jogos</PT>
      <RU>Лучшие игры</RU>
    </TextKey>
    <TextKey name="Game of the day">
      <CH>每日一局</CH>
      <DE>Spiel des Tages</DE>
      <EN>Game of the day</EN>
      <ES>Partida del día</ES>
      <FR>Partie du jour</FR>
      <IT>Partita del giorno</IT>
      <JP>今日のゲーム</JP>
      <KO>오늘의 게임</KO>
      <PL>Gra dnia</PL>
      <PT>Jogo do dia</PT>
      <RU>Игра дня</RU>
    </TextKey>
    <TextKey name="Sound">
      <CH>音效</CH>
      <DE>Ton</DE>
      <EN>Sound</EN>
      <ES>Sonido</ES>
      <FR>Son</FR>
      <IT>Suoni</IT>
      <JP>効果音</JP>
      <KO>효과음</KO>
      <PL>Dźwięk</PL>
      <PT>Som</PT>
      <RU>Звук</RU>
    </TextKey>
    <TextKey name="Music">
      <CH>音乐</CH>
      <DE>Musik</DE>
      <EN>Music</EN>
      <ES>Música</ES>
      <FR>Musique</FR>
      <IT>Musica</IT>
      <JP>音楽</JP>
      <KO>음악</KO>
      <PL>Muzyka</PL>
      <PT>Música</PT>
      <RU>Музыка</RU>
    </TextKey>
    <TextKey name="Back">
      <CH>返回</CH>
      <DE>Zurück</DE>
      <EN>Back</EN>
      <ES>Volver</ES>
      <FR>Retour</FR>
      <IT>Indietro</IT>
      <JP>戻る</JP>
      <KO>뒤로</KO>
      <PL>Wstecz</PL>
      <PT>Voltar</PT>
      <RU>Назад</RU>
    </TextKey>
    <TextKey name="Close">
      <CH>关闭</CH>
      <DE>Schließen</DE>
      <EN>Close</EN>
      <ES>Cerrar</ES>
      <FR>Fermer</FR>
      <IT>Chiudi</IT>
      <JP>閉じる</JP>
      <KO>닫기</KO>
      <PL>Zamknij</PL>
      <PT>Fechar</PT>
      <RU>Закрыть</RU>
    </TextKey>
    <TextKey name="Previous page">
      <CH>上一页</CH>
      <DE>Vorige Seite</DE>
      <EN>Previous page</EN>
      <ES>Página anterior</ES>
      <FR>Page précédente</FR>
      <IT>Pagina precedente</IT>
      <JP>前のページ</JP>
      <KO>이전 페이지</KO>
      <PL>Poprzednia strona</PL>
      <PT>Página anterior</PT>
      <RU>Предыдущая страница</RU>
    </TextKey>
    <TextKey name="Next page">
      <CH>下一页</CH>
      <DE>Nächste Seite</DE>
      <EN>Next page</EN>
      <ES>Página siguiente</ES>
      <FR>Page suivante</FR>
      <IT>Pagina successiva</IT>
      <JP>次のページ</JP>
      <KO>다음 페이지</KO>
      <PL>Następna strona</PL>
      <PT>Próxima página</PT>
      <RU>Следующая страница</RU>
    </TextKey>
    <TextKey name="Undo">
      <CH>撤销</CH>
      <DE>Rückgängig</DE>
      <EN>Undo</EN>
      <ES>Deshacer</ES>
      <FR>Annuler</FR>
      <IT>Annulla</IT>
      <JP>元に戻す</JP>
      <KO>되돌리기</KO>
      <PL>Cofnij</PL>
      <PT>Desfazer</PT>
      <RU>Отменить</RU>
    </TextKey>
    <TextKey name="Bomb">
      <CH>炸弹</CH>
      <DE>Bombe</DE>
      <EN>Bomb</EN>
      <ES>Bomba</ES>
      <FR>Bombe</FR>
      <IT>Bomba</IT>
      <JP>爆弾</JP>
      <KO>폭탄</KO>
      <PL>Bomba</PL>
      <PT>Bomba</PT>
      <RU>Бомба</RU>
    </TextKey>
    <TextKey name="Extra time">
      <CH>加时</CH>
      <DE>Extrazeit</DE>
      <EN>Extra time</EN>
      <ES>Tiempo extra</ES>
      <FR>Temps bonus</FR>
      <IT>Tempo extra</IT>
      <JP>時間延長</JP>
      <KO>추가 시간</KO>
      <PL>Dodatkowy czas</PL>
      <PT>Tempo extra</PT>
      <RU>Дополнительное время</RU>
    </TextKey>
    <TextKey name="Reshuffle">
      <CH>重新洗牌</CH>
      <DE>Mischen</DE>
      <EN>Reshuffle</EN>
      <ES>Barajar</ES>
      <FR>Mélanger</FR>
      <IT>Rimescola</IT>
      <JP>シャッフル</JP>
      <KO>섞기</KO>
      <PL>Przetasuj</PL>
      <PT>Embaralhar</PT>
      <RU>Перемешать</RU>
    </TextKey>
    <TextKey name="Menu">
      <CH>菜单</CH>
      <DE>Menü</DE>
      <EN>Menu</EN>
      <ES>Menú</ES>
      <FR>Menu</FR>
      <IT>Menu</IT>
      <JP>メニュー</JP>
      <KO>메뉴</KO>
      <PL>Menu</PL>
      <PT>Menu</PT>
      <RU>Меню</RU>
    </TextKey>
    <TextKey name="Resume">
      <CH>继续</CH>
      <DE>Weiter</DE>
      <EN>Resume</EN>
      <ES>Continuar</ES>
      <FR>Reprendre</FR>
      <IT>Riprendi</IT>
      <JP>再開</JP>
      <KO>계속</KO>
      <PL>Wznów</PL>
      <PT>Continuar</PT>
      <RU>Продолжить</RU>
    </TextKey>
    <TextKey name="Next level">
      <CH>下一关</CH>
      <DE>Nächstes Level</DE>
      <EN>Next level</EN>
      <ES>Siguiente nivel</ES>
      <FR>Niveau suivant</FR>
      <IT>Livello successivo</IT>
      <JP>次のステージ</JP>
      <KO>다음 레벨</KO>
      <PL>Następny poziom</PL>
      <PT>Próximo nível</PT>
      <RU>Следующий уровень</RU>
    </TextKey>
    <TextKey name="Pairlink, a puzzle game: join pairs of equal tiles">
      <CH>Pairlink，益智游戏：连接成对的相同图块</CH>
      <DE>Pairlink, ein Denkspiel: verbinde gleiche Steine paarweise</DE>
      <EN>Pairlink, a puzzle game: join pairs of equal tiles</EN>
      <ES>Pairlink, un juego de lógica: une parejas de fichas iguales</ES>
      <FR>Pairlink, un jeu de réflexion : relie les paires de tuiles identiques</FR>
      <IT>Pairlink, un rompicapo: unisci le coppie di tessere uguali</IT>
      <JP>Pairlink、パズルゲーム：同じタイルをペアでつなげよう</JP>
      <KO>Pairlink, 퍼즐 게임: 같은 타일을 짝지어 이으세요</KO>
      <PL>Pairlink, gra logiczna: łącz pary jednakowych kafelków</PL>
      <PT>Pairlink, um jogo de raciocínio: ligue pares de peças iguais</PT>
      <RU>Pairlink, головоломка: соединяйте пары одинаковых плиток</RU>
    </TextKey>
  </Section>
</Localization>
)LTEXT";
}
