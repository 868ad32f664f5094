// The built-in string table: one TextKey per label text, one child per language.
#include "data/LocalizationText.h"

// Returns the whole label table as one XML literal, which CreateContent parses into a map for the
// language in use. The reader goes by position: the declaration, then the root, then the root's
// first child, so entries belong in this one Section. From an entry only the child named after the
// current language is taken; without that child the entry adds nothing, and the lookup goes on to
// the additions. Names are compared in lower case and must be unique in that form, or the text is
// replaced by a duplicate notice. With DE, "Settings" yields "Einstellungen".
const char* LocalizationText::builtInText() {
    // The literal is raw, so \n inside a text stays a backslash followed by an n, and the XML
    // parser does not make a line break of it either. The marks $ and # also come back from the
    // lookup unchanged. New text must write & and < as XML entities and must not contain the
    // closing delimiter of the literal. The name of the combo entry holds a Cyrillic х, so a key
    // typed with a Latin x does not find it. A text found here wins over an entry of the same name
    // in the additions. The pointer refers to static storage and is not to be freed.
    return R"LTEXT(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section>
    <TextKey name="Settings">
      <CH>设置</CH>
      <DE>Einstellungen</DE>
      <EN>Settings</EN>
      <ES>Ajustes</ES>
      <FR>Paramètres</FR>
      <IT>Impostazioni</IT>
      <JP>設定</JP>
      <KO>설정</KO>
      <PL>Ustawienia</PL>
      <PT>Configurações</PT>
      <RU>Настройки</RU>
    </TextKey>
    <TextKey name="Pause">
      <CH>暂停</CH>
      <DE>Pause</DE>
      <EN>Pause</EN>
      <ES>Pausa</ES>
      <FR>Pause</FR>
      <IT>Pausa</IT>
      <JP>ポーズ</JP>
      <KO>일시정지</KO>
      <PL>Pauza</PL>
      <PT>Pausa</PT>
      <RU>Пауза</RU>
    </TextKey>
    <TextKey name="Help">
      <CH>帮助</CH>
      <DE>Hilfe</DE>
      <EN>Help</EN>
      <ES>Ayuda</ES>
      <FR>Aide</FR>
      <IT>Aiuto</IT>
      <JP>ヘルプ</JP>
      <KO>도움말</KO>
      <PL>Pomoc</PL>
      <PT>Ajuda</PT>
      <RU>Помощь</RU>
    </TextKey>
    <TextKey name="Levels">
      <CH>关卡</CH>
      <DE>Level</DE>
      <EN>Levels</EN>
      <ES>Niveles</ES>
      <FR>Niveaux</FR>
      <IT>Livelli</IT>
      <JP>ステージ</JP>
      <KO>레벨</KO>
      <PL>Poziomy</PL>
      <PT>Níveis</PT>
      <RU>Уровни</RU>
    </TextKey>
    <TextKey name="Choose the level">
      <CH>选择关卡</CH>
      <DE>Wähle ein Level</DE>
      <EN>Choose the level</EN>
      <ES>Elige el nivel</ES>
      <FR>Choisis le niveau</FR>
      <IT>Scegli il livello</IT>
      <JP>ステージを選んでね</JP>
      <KO>레벨을 선택하세요</KO>
      <PL>Wybierz poziom</PL>
      <PT>Escolha o nível</PT>
      <RU>Выберите уровень</RU>
    </TextKey>
    <TextKey name="Best Time">
      <CH>最佳时间</CH>
      <DE>Bestzeit</DE>
      <EN>Best Time</EN>
      <ES>Mejor tiempo</ES>
      <FR>Meilleur temps</FR>
      <IT>Miglior tempo</IT>
      <JP>ベストタイム</JP>
      <KO>최고 시간</KO>
      <PL>Najlepszy czas</PL>
      <PT>Melhor tempo</PT>
      <RU>Лучшее время</RU>
    </TextKey>
    <TextKey name="Timer">
      <CH>计时器</CH>
      <DE>Timer</DE>
      <EN>Timer</EN>
      <ES>Temporizador</ES>
      <FR>Chrono</FR>
      <IT>Timer</IT>
      <JP>タイマー</JP>
      <KO>타이머</KO>
      <PL>Zegar</PL>
      <PT>Cronômetro</PT>
      <RU>Таймер</RU>
    </TextKey>
    <TextKey name="Best Score">
      <CH>最高分</CH>
      <DE>Highscore</DE>
      <EN>Best Score</EN>
      <ES>Mejor puntuación</ES>
      <FR>Meilleur score</FR>
      <IT>Miglior punteggio</IT>
      <JP>ハイスコア</JP>
      <KO>최고 점수</KO>
      <PL>Najlepszy wynik</PL>
      <PT>Melhor pontuação</PT>
      <RU>Лучший счёт</RU>
    </TextKey>
    <TextKey name="New Game">
      <CH>新游戏</CH>
      <DE>Neues Spiel</DE>
      <EN>New Game</EN>
      <ES>Nuevo juego</ES>
      <FR>Nouvelle partie</FR>
      <IT>Nuova partita</IT>
      <JP>ニューゲーム</JP>
      <KO>새 게임</KO>
      <PL>Nowa gra</PL>
      <PT>Novo jogo</PT>
      <RU>Новая игра</RU>
    </TextKey>
    <TextKey name="Best Result">
      <CH>最佳成绩</CH>
      <DE>Bestes Ergebnis</DE>
      <EN>Best Result</EN>
      <ES>Mejor resultado</ES>
      <FR>Meilleur résultat</FR>
      <IT>Miglior risultato</IT>
      <JP>最高記録</JP>
      <KO>최고 기록</KO>
      <PL>Najlepszy rezultat</PL>
      <PT>Melhor resultado</PT>
      <RU>Лучший результат</RU>
    </TextKey>
    <TextKey name="New Record!">
      <CH>新纪录！</CH>
      <DE>Neuer Rekord!</DE>
      <EN>New Record!</EN>
      <ES>¡Nuevo récord!</ES>
      <FR>Nouveau record!</FR>
      <IT>Nuovo record!</IT>
      <JP>新記録！</JP>
      <KO>신기록!</KO>
      <PL>Nowy rekord!</PL>
      <PT>Novo recorde!</PT>
      <RU>Новый рекорд!</RU>
    </TextKey>
    <TextKey name="Record">
      <CH>纪录</CH>
      <DE>Rekord</DE>
      <EN>Record</EN>
      <ES>Récord</ES>
      <FR>Record</FR>
      <IT>Record</IT>
      <JP>記録</JP>
      <KO>기록</KO>
      <PL>Rekord</PL>
      <PT>Recorde</PT>
      <RU>Рекорд</RU>
    </TextKey>
    <TextKey name="Time">
      <CH>时间</CH>
      <DE>Zeit</DE>
      <EN>Time</EN>
      <ES>Tiempo</ES>
      <FR>Temps</FR>
      <IT>Tempo</IT>
      <JP>タイム</JP>
      <KO>시간</KO>
      <PL>Czas</PL>
      <PT>Tempo</PT>
      <RU>Время</RU>
    </TextKey>
    <TextKey name="Time:$">
      <CH>时间：$</CH>
      <DE>Zeit: $</DE>
      <EN>Time: $</EN>
      <ES>Tiempo: $</ES>
      <FR>Temps: $</FR>
      <IT>Tempo: $</IT>
      <JP>タイム：$</JP>
      <KO>시간: $</KO>
      <PL>Czas: $</PL>
      <PT>Tempo: $</PT>
      <RU>Время: $</RU>
    </TextKey>
    <TextKey name="Question">
      <CH>问题</CH>
      <DE>Frage</DE>
      <EN>Question</EN>
      <ES>Pregunta</ES>
      <FR>Question</FR>
      <IT>Domanda</IT>
      <JP>問題</JP>
      <KO>질문</KO>
      <PL>Pytanie</PL>
      <PT>Pergunta</PT>
      <RU>Вопрос</RU>
    </TextKey>
    <TextKey name="Score">
      <CH>得分</CH>
      <DE>Punkte</DE>
      <EN>Score</EN>
      <ES>Puntos</ES>
      <FR>Score</FR>
      <IT>Punti</IT>
      <JP>スコア</JP>
      <KO>점수</KO>
      <PL>Wynik</PL>
      <PT>Pontos</PT>
      <RU>Очки</RU>
    </TextKey>
    <TextKey name="Score:$">
      <CH>得分：$</CH>
      <DE>Punkte: $</DE>
      <EN>Score: $</EN>
      <ES>Puntos: $</ES>
      <FR>Score: $</FR>
      <IT>Punti: $</IT>
      <JP>スコア：$</JP>
      <KO>점수: $</KO>
      <PL>Wynik: $</PL>
      <PT>Pontos: $</PT>
      <RU>Очки: $</RU>
    </TextKey>
    <TextKey name="Your score">
      <CH>你的得分</CH>
      <DE>Deine Punkte</DE>
      <EN>Your score</EN>
      <ES>Tu puntuación</ES>
      <FR>Ton score</FR>
      <IT>Il tuo punteggio</IT>
      <JP>あなたのスコア</JP>
      <KO>내 점수</KO>
      <PL>Twój wynik</PL>
      <PT>Sua pontuação</PT>
      <RU>Ваш счёт</RU>
    </TextKey>
    <TextKey name="You Lose!">
      <CH>你输了！</CH>
      <DE>Verloren!</DE>
      <EN>You Lose!</EN>
      <ES>¡Has perdido!</ES>
      <FR>Perdu!</FR>
      <IT>Hai perso!</IT>
      <JP>負けちゃった！</JP>
      <KO>패배했습니다!</KO>
      <PL>Przegrana!</PL>
      <PT>Você perdeu!</PT>
      <RU>Вы проиграли!</RU>
    </TextKey>
    <TextKey name="Try again!">
      <CH>再试一次！</CH>
      <DE>Versuch es noch mal!</DE>
      <EN>Try again!</EN>
      <ES>¡Inténtalo de nuevo!</ES>
      <FR>Réessaie!</FR>
      <IT>Riprova!</IT>
      <JP>もう一度挑戦！</JP>
      <KO>다시 도전하세요!</KO>
      <PL>Spróbuj ponownie!</PL>
      <PT>Tente de novo!</PT>
      <RU>Попробуйте ещё раз!</RU>
    </TextKey>
    <TextKey name="You win!">
      <CH>你赢了！</CH>
      <DE>Gewonnen!</DE>
      <EN>You win!</EN>
      <ES>¡Has ganado!</ES>
      <FR>Gagné!</FR>
      <IT>Hai vinto!</IT>
      <JP>あなたの勝ち！</JP>
      <KO>승리했습니다!</KO>
      <PL>Wygrana!</PL>
      <PT>Você venceu!</PT>
      <RU>Вы победили!</RU>
    </TextKey>
    <TextKey name="Game Over">
      <CH>游戏结束</CH>
      <DE>Spiel vorbei</DE>
      <EN>Game Over</EN>
      <ES>Fin del juego</ES>
      <FR>Partie terminée</FR>
      <IT>Fine partita</IT>
      <JP>ゲームオーバー</JP>
      <KO>게임 오버</KO>
      <PL>Koniec gry</PL>
      <PT>Fim de jogo</PT>
      <RU>Игра окончена</RU>
    </TextKey>
    <TextKey name="Correct!">
      <CH>正确！</CH>
      <DE>Richtig!</DE>
      <EN>Correct!</EN>
      <ES>¡Correcto!</ES>
      <FR>Correct!</FR>
      <IT>Corretto!</IT>
      <JP>正解！</JP>
      <KO>정답!</KO>
      <PL>Dobrze!</PL>
      <PT>Correto!</PT>
      <RU>Верно!</RU>
    </TextKey>
    <TextKey name="False!">
      <CH>错误！</CH>
      <DE>Falsch!</DE>
      <EN>False!</EN>
      <ES>¡Incorrecto!</ES>
      <FR>Faux!</FR>
      <IT>Sbagliato!</IT>
      <JP>不正解！</JP>
      <KO>오답!</KO>
      <PL>Źle!</PL>
      <PT>Errado!</PT>
      <RU>Неверно!</RU>
    </TextKey>
    <TextKey name="Correct answer">
      <CH>正确答案</CH>
      <DE>Richtige Antwort</DE>
      <EN>Correct answer</EN>
      <ES>Respuesta correcta</ES>
      <FR>Bonne réponse</FR>
      <IT>Risposta corretta</IT>
      <JP>正しい答え</JP>
      <KO>올바른 답</KO>
      <PL>Poprawna odpowiedź</PL>
      <PT>Resposta correta</PT>
      <RU>Правильный ответ</RU>
    </TextKey>
    <TextKey name="More info">
      <CH>更多信息</CH>
      <DE>Mehr Infos</DE>
      <EN>More info</EN>
      <ES>Más información</ES>
      <FR>Plus d'infos</FR>
      <IT>Più info</IT>
      <JP>詳しく見る</JP>
      <KO>자세히 보기</KO>
      <PL>Więcej informacji</PL>
      <PT>Mais informações</PT>
      <RU>Подробнее</RU>
    </TextKey>
    <TextKey name="Rules">
      <CH>规则</CH>
      <DE>Regeln</DE>
      <EN>Rules</EN>
      <ES>Reglas</ES>
      <FR>Règles</FR>
      <IT>Regole</IT>
      <JP>ルール</JP>
      <KO>규칙</KO>
      <PL>Zasady</PL>
      <PT>Regras</PT>
      <RU>Правила</RU>
    </TextKey>
    <TextKey name="Level">
      <CH>关卡</CH>
      <DE>Level</DE>
      <EN>Level</EN>
      <ES>Nivel</ES>
      <FR>Niveau</FR>
      <IT>Livello</IT>
      <JP>ステージ</JP>
      <KO>레벨</KO>
      <PL>Poziom</PL>
      <PT>Nível</PT>
      <RU>Уровень</RU>
    </TextKey>
    <TextKey name="Level $">
      <CH>第$关</CH>
      <DE>Level $</DE>
      <EN>Level $</EN>
      <ES>Nivel $</ES>
      <FR>Niveau $</FR>
      <IT>Livello $</IT>
      <JP>ステージ $</JP>
      <KO>레벨 $</KO>
      <PL>Poziom $</PL>
      <PT>Nível $</PT>
      <RU>Уровень $</RU>
    </TextKey>
    <TextKey name="Mistakes:$">
      <CH>错误：$</CH>
      <DE>Fehler: $</DE>
      <EN>Mistakes:$</EN>
      <ES>Errores: $</ES>
      <FR>Erreurs: $</FR>
      <IT>Errori: $</IT>
      <JP>ミス：$</JP>
      <KO>실수: $</KO>
      <PL>Błędy: $</PL>
      <PT>Erros: $</PT>
      <RU>Ошибки: $</RU>
    </TextKey>
    <TextKey name="Mistakes">
      <CH>错误</CH>
      <DE>Fehler</DE>
      <EN>Mistakes</EN>
      <ES>Errores</ES>
      <FR>Erreurs</FR>
      <IT>Errori</IT>
      <JP>ミス</JP>
      <KO>실수</KO>
      <PL>Błędy</PL>
      <PT>Erros</PT>
      <RU>Ошибки</RU>
    </TextKey>
    <TextKey name="Complete">
      <CH>完成</CH>
      <DE>Geschafft</DE>
      <EN>Complete</EN>
      <ES>Completado</ES>
      <FR>Terminé</FR>
      <IT>Completato</IT>
      <JP>クリア</JP>
      <KO>완료</KO>
      <PL>Ukończono</PL>
      <PT>Concluído</PT>
      <RU>Пройдено</RU>
    </TextKey>
    <TextKey name="Fails">
      <CH>失败</CH>
      <DE>Fehlschläge</DE>
      <EN>Fails</EN>
      <ES>Fallos</ES>
      <FR>Échecs</FR>
      <IT>Fallimenti</IT>
      <JP>失敗</JP>
      <KO>실패</KO>
      <PL>Porażki</PL>
      <PT>Falhas</PT>
      <RU>Неудачи</RU>
    </TextKey>
    <TextKey name="Moves">
      <CH>步数</CH>
      <DE>Züge</DE>
      <EN>Moves</EN>
      <ES>Movimientos</ES>
      <FR>Coups</FR>
      <IT>Mosse</IT>
      <JP>手数</JP>
      <KO>이동 수</KO>
      <PL>Ruchy</PL>
      <PT>Jogadas</PT>
      <RU>Ходы</RU>
    </TextKey>
    <TextKey name="Select Level">
      <CH>关卡选择</CH>
      <DE>Level wählen</DE>
      <EN>Select Level</EN>
      <ES>Seleccionar nivel</ES>
      <FR>Choisir un niveau</FR>
      <IT>Seleziona livello</IT>
      <JP>ステージ選択</JP>
      <KO>레벨 선택</KO>
      <PL>Wybór poziomu</PL>
      <PT>Selecionar nível</PT>
      <RU>Выбор уровня</RU>
    </TextKey>
    <TextKey name="Choose your mode">
      <CH>选择模式</CH>
      <DE>Wähle deinen Modus</DE>
      <EN>Choose your mode</EN>
      <ES>Elige tu modo</ES>
      <FR>Choisis ton mode</FR>
      <IT>Scegli la modalità</IT>
      <JP>モードを選んでね</JP>
      <KO>모드를 선택하세요</KO>
      <PL>Wybierz tryb</PL>
      <PT>Escolha o modo</PT>
      <RU>Выберите режим</RU>
    </TextKey>
    <TextKey name="Easy">
      <CH>简单</CH>
      <DE>Leicht</DE>
      <EN>Easy</EN>
      <ES>Fácil</ES>
      <FR>Facile</FR>
      <IT>Facile</IT>
      <JP>かんたん</JP>
      <KO>쉬움</KO>
      <PL>Łatwy</PL>
      <PT>Fácil</PT>
      <RU>Легко</RU>
    </TextKey>
    <TextKey name="Medium">
      <CH>中等</CH>
      <DE>Mittel</DE>
      <EN>Medium</EN>
      <ES>Medio</ES>
      <FR>Moyen</FR>
      <IT>Medio</IT>
      <JP>ふつう</JP>
      <KO>보통</KO>
      <PL>Średni</PL>
      <PT>Médio</PT>
      <RU>Средне</RU>
    </TextKey>
    <TextKey name="Hard">
      <CH>困难</CH>
      <DE>Schwer</DE>
      <EN>Hard</EN>
      <ES>Difícil</ES>
      <FR>Difficile</FR>
      <IT>Difficile</IT>
      <JP>むずかしい</JP>
      <KO>어려움</KO>
      <PL>Trudny</PL>
      <PT>Difícil</PT>
      <RU>Сложно</RU>
    </TextKey>
    <TextKey name="Newcomer">
      <CH>新手</CH>
      <DE>Neuling</DE>
      <EN>Newcomer</EN>
      <ES>Novato</ES>
      <FR>Débutant</FR>
      <IT>Principiante</IT>
      <JP>初心者</JP>
      <KO>초보자</KO>
      <PL>Nowicjusz</PL>
      <PT>Novato</PT>
      <RU>Новичок</RU>
    </TextKey>
    <TextKey name="Master">
      <CH>大师</CH>
      <DE>Meister</DE>
      <EN>Master</EN>
      <ES>Maestro</ES>
      <FR>Maître</FR>
      <IT>Maestro</IT>
      <JP>マスター</JP>
      <KO>마스터</KO>
      <PL>Mistrz</PL>
      <PT>Mestre</PT>
      <RU>Мастер</RU>
    </TextKey>
    <TextKey name="No records!">
      <CH>暂无纪录！</CH>
      <DE>Keine Rekorde!</DE>
      <EN>No records!</EN>
      <ES>¡Sin récords!</ES>
      <FR>Aucun record!</FR>
      <IT>Nessun record!</IT>
      <JP>記録なし！</JP>
      <KO>기록 없음!</KO>
      <PL>Brak rekordów!</PL>
      <PT>Sem recordes!</PT>
      <RU>Рекордов нет!</RU>
    </TextKey>
    <TextKey name="Hint">
      <CH>提示</CH>
      <DE>Tipp</DE>
      <EN>Hint</EN>
      <ES>Pista</ES>
      <FR>Indice</FR>
      <IT>Indizio</IT>
      <JP>ヒント</JP>
      <KO>힌트</KO>
      <PL>Podpowiedź</PL>
      <PT>Dica</PT>
      <RU>Подсказка</RU>
    </TextKey>
    <TextKey name="Level # completed!">
      <CH>第#关完成！</CH>
      <DE>Level # geschafft!</DE>
      <EN>Level # completed!</EN>
      <ES>¡Nivel # completado!</ES>
      <FR>Niveau # terminé!</FR>
      <IT>Livello # completato!</IT>
      <JP>ステージ#クリア！</JP>
      <KO>레벨 # 완료!</KO>
      <PL>Poziom # ukończony!</PL>
      <PT>Nível # concluído!</PT>
      <RU>Уровень # пройден!</RU>
    </TextKey>
    <TextKey name="# levels completed">
      <CH>已完成#关</CH>
      <DE># Level geschafft</DE>
      <EN># levels completed</EN>
      <ES># niveles completados</ES>
      <FR># niveaux terminés</FR>
      <IT># livelli completati</IT>
      <JP>#ステージクリア</JP>
      <KO># 레벨 완료</KO>
      <PL>Ukończone poziomy: #</PL>
      <PT># níveis concluídos</PT>
      <RU>Пройдено уровней: #</RU>
    </TextKey>
    <TextKey name="text help">
      <CH>配 对 相 同 的 图 片 。 在 时 间 用 完 之 前 清 空 整 个 棋 盘 ！</CH>
      <DE>Verbinde gleiche Bilder. Räume das ganze Spielfeld ab, bevor die Zeit abläuft!</DE>
      <EN>Match pictures. Clear the whole board before time runs out!</EN>
      <ES>Une imágenes iguales. ¡Despeja todo el tablero antes de que se acabe el tiempo!</ES>
      <FR>Associe les images identiques. Vide tout le plateau avant la fin du temps!</FR>
      <IT>Abbina le immagini uguali. Libera tutto il tabellone prima che scada il tempo!</IT>
      <JP>同 じ 絵 を つ な げ よ う 。 時 間 切 れ に な る 前 に 盤 面 を す べ て 消 そ う ！</JP>
      <KO>같은 그림을 짝지으세요. 시간이 다 되기 전에 보드를 모두 비우세요!</KO>
      <PL>Łącz takie same obrazki. Wyczyść całą planszę, zanim skończy się czas!</PL>
      <PT>Combine as figuras iguais. Limpe todo o tabuleiro antes que o tempo acabe!</PT>
      <RU>Соединяйте одинаковые картинки. Очистите всё поле, пока не кончилось время!</RU>
    </TextKey>
    <TextKey name="R # l, $ p!">
      <CH>纪录:\n#级别，\n$分！</CH>
      <DE>Der Rekord ist\n# Ebenen,\n$ Punkte</DE>
      <EN>Record\n# levels,\n$ points!</EN>
      <ES>¡Récord es\n# niveles,\n$ puntos!</ES>
      <FR>Record\n# niveaux,\n$ points!</FR>
      <IT>Record\n# livelli,\n$ punti!</IT>
      <JP>記録：#\nのステージ、\n点数：$！</JP>
      <KO>기록은\n# 수준,\n$ 포인트!</KO>
      <PL>Rekord\n# poziomu,\n$ punktów!</PL>
      <PT># níveis record,\n$ pontos!</PT>
      <RU>Текущий рекорд\n# уровней,\n$ очков!</RU>
    </TextKey>
    <TextKey name="Combo х#">
      <CH>连击 x#</CH>
      <DE>Kombo x#</DE>
      <EN>Combo х#</EN>
      <ES>Combo x#</ES>
      <FR>Combo x#</FR>
      <IT>Combo x#</IT>
      <JP>コンボ x#</JP>
      <KO>콤보 x#</KO>
      <PL>Kombo x#</PL>
      <PT>Combo x#</PT>
      <RU>Комбо х#</RU>
    </TextKey>
    <TextKey name="Congratulations!">
      <CH>恭喜！</CH>
      <DE>Glückwunsch!</DE>
      <EN>Congratulations!</EN>
      <ES>¡Felicidades!</ES>
      <FR>Félicitations!</FR>
      <IT>Congratulazioni!</IT>
      <JP>おめでとう！</JP>
      <KO>축하합니다!</KO>
      <PL>Gratulacje!</PL>
      <PT>Parabéns!</PT>
      <RU>Поздравляем!</RU>
    </TextKey>
    <TextKey name="No possible moves!">
      <CH>没有可走的步了！</CH>
      <DE>Keine Züge mehr möglich!</DE>
      <EN>No possible moves!</EN>
      <ES>¡No hay movimientos posibles!</ES>
      <FR>Plus aucun coup possible!</FR>
      <IT>Nessuna mossa possibile!</IT>
      <JP>手詰まりです！</JP>
      <KO>가능한 이동이 없습니다!</KO>
      <PL>Brak możliwych ruchów!</PL>
      <PT>Sem jogadas possíveis!</PT>
      <RU>Ходов больше нет!</RU>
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
  </Section>
</Localization>
)LTEXT";
}
