// The status lines of the cross-promotion panel in every language; "#" and "$" are
// filled in by the panel. The game's log keeps them in English.
#pragma once
#include "data/LocalizeText.h"

namespace more_games_texts {

// Field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU.

inline const InterfaceText cantPost{
    "Warning: can't post: ",
    "警告：无法发送请求：",
    "Warnung: Anfrage fehlgeschlagen: ",
    "Aviso: no se pudo enviar la solicitud: ",
    "Attention: impossible d'envoyer la requête: ",
    "Attenzione: impossibile inviare la richiesta: ",
    "警告：リクエストを送信できません：",
    "경고: 요청을 보낼 수 없습니다: ",
    "Uwaga: nie udało się wysłać zapytania: ",
    "Aviso: não foi possível enviar o pedido: ",
    "Внимание: не удалось отправить запрос: ",
};

// Given when the parser rejects the text; read() then returns this line as its one item. There is
// nothing to fill in, so it holds neither mark.
inline const InterfaceText notJson{
    "Warning: the reply is not JSON",
    "警告：回复不是 JSON 格式",
    "Warnung: Die Antwort ist kein JSON",
    "Aviso: la respuesta no es JSON",
    "Attention: la réponse n'est pas du JSON",
    "Attenzione: la risposta non è in formato JSON",
    "警告：応答が JSON ではありません",
    "경고: 응답이 JSON 형식이 아닙니다",
    "Uwaga: odpowiedź nie jest w formacie JSON",
    "Aviso: a resposta não é JSON",
    "Внимание: ответ не в формате JSON",
};

// For text that parses but whose top level is something else than an array, such as an object
// wrapping the list. It is kept apart from notJson so that a wrong shape can be told from broken
// text.
inline const InterfaceText notAList{
    "Warning: the reply is not a list of games",
    "警告：回复不是游戏列表",
    "Warnung: Die Antwort ist keine Liste von Spielen",
    "Aviso: la respuesta no es una lista de juegos",
    "Attention: la réponse n'est pas une liste de jeux",
    "Attenzione: la risposta non è un elenco di giochi",
    "警告：応答がゲームの一覧ではありません",
    "경고: 응답이 게임 목록이 아닙니다",
    "Uwaga: odpowiedź nie jest listą gier",
    "Aviso: a resposta não é uma lista de jogos",
    "Внимание: ответ не является списком игр",
};

// "#" is the limit itself, not the number of games left out: with maxGames 50 it becomes "only the
// first 50 games". It appears once per reply at most, as read() stops there. Polish and Russian
// state the number as a limit in brackets, where no noun has to agree with it.
inline const InterfaceText onlyFirst{
    "Warning: only the first # games are listed",
    "警告：只列出前 # 个游戏",
    "Warnung: Nur die ersten # Spiele werden angezeigt",
    "Aviso: solo se muestran los primeros # juegos",
    "Attention: seuls les # premiers jeux sont affichés",
    "Attenzione: sono elencati solo i primi # giochi",
    "警告：最初の # 件のゲームだけを表示しています",
    "경고: 처음 #개의 게임만 표시됩니다",
    "Uwaga: wyświetlono tylko część gier (limit: #)",
    "Aviso: apenas os primeiros # jogos são exibidos",
    "Внимание: показана только часть игр (не больше #)",
};

// "#" is the entry's place in the reply counted from 1, so the element at index 0 is reported as
// game 1. Skipped entries count too, which keeps the number usable for finding the entry in the
// JSON.
inline const InterfaceText notAnObject{
    "Warning: game # skipped: not an object",
    "警告：已跳过第 # 个游戏：不是对象",
    "Warnung: Spiel # übersprungen: kein Objekt",
    "Aviso: juego # omitido: no es un objeto",
    "Attention: jeu # ignoré: ce n'est pas un objet",
    "Attenzione: gioco # saltato: non è un oggetto",
    "警告：ゲーム # をスキップしました：オブジェクトではありません",
    "경고: #번 게임을 건너뛰었습니다: 객체가 아닙니다",
    "Uwaga: pominięto grę nr #: to nie jest obiekt",
    "Aviso: jogo # ignorado: não é um objeto",
    "Внимание: игра № # пропущена: это не объект",
};

// "#" is the place counted from 1 and "$" the list of quoted JSON keys, which stay untranslated. A
// key that is present but holds, say, a number is reported here too, because read() treats it like
// a missing one.
inline const InterfaceText noText{
    "Warning: game # skipped: no text $",
    "警告：已跳过第 # 个游戏：缺少文本 $",
    "Warnung: Spiel # übersprungen: Text fehlt für $",
    "Aviso: juego # omitido: falta el texto $",
    "Attention: jeu # ignoré: texte manquant $",
    "Attenzione: gioco # saltato: manca il testo $",
    "警告：ゲーム # をスキップしました：テキスト $ がありません",
    "경고: #번 게임을 건너뛰었습니다: 텍스트 $ 없음",
    "Uwaga: pominięto grę nr #: brak tekstu $",
    "Aviso: jogo # ignorado: falta o texto $",
    "Внимание: игра № # пропущена: нет текста $",
};

// A lead-in that ends in a colon, with no mark to fill. The trailing space belongs to the text;
// Chinese and Japanese have none because their full-width colon already brings the gap.
inline const InterfaceText cantLoadIcon{
    "Warning: can't load icon: ",
    "警告：无法加载图标：",
    "Warnung: Symbol konnte nicht geladen werden: ",
    "Aviso: no se pudo cargar el icono: ",
    "Attention: impossible de charger l'icône: ",
    "Attenzione: impossibile caricare l'icona: ",
    "警告：アイコンを読み込めません：",
    "경고: 아이콘을 불러올 수 없습니다: ",
    "Uwaga: nie udało się wczytać ikony: ",
    "Aviso: não foi possível carregar o ícone: ",
    "Внимание: не удалось загрузить значок: ",
};

// The one line here that reports a success, so no language opens it with its word for a warning.
// The ending follows the same spacing as cantLoadIcon.
inline const InterfaceText iconLoaded{
    "Icon loaded: ",
    "图标已加载：",
    "Symbol geladen: ",
    "Icono cargado: ",
    "Icône chargée: ",
    "Icona caricata: ",
    "アイコンを読み込みました：",
    "아이콘을 불러왔습니다: ",
    "Wczytano ikonę: ",
    "Ícone carregado: ",
    "Значок загружен: ",
};

}  // namespace more_games_texts
