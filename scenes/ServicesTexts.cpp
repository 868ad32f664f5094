/*
 * Holds the wording of the consent dialog and the house adverts as constant tables, one string per
 * language in each. Nothing here runs: other code includes the header and takes the entry of the
 * language it needs. The header has to be included, because its extern declarations give these
 * constants external linkage; a plain const at namespace scope would stay private to this file.
 * Strings are matched to languages by position alone, so every table must keep the same order.
 */
#include "scenes/ServicesTexts.h"

namespace scene::texts {

// Field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU.

const InterfaceText policyTitle{
    "Privacy policy",
    "隐私政策",
    "Datenschutzerklärung",
    "Política de privacidad",
    "Politique de confidentialité",
    "Informativa sulla privacy",
    "プライバシーポリシー",
    "개인정보 처리방침",
    "Polityka prywatności",
    "Política de privacidade",
    "Политика конфиденциальности",
};

// The line breaks are set by hand for each language: Chinese has none, Russian has two and the
// rest have one. The dialog therefore needs room for three lines.
const InterfaceText policyText{
    "Please read our privacy policy\nand accept it to play.",
    "请阅读并接受我们的隐私政策，然后开始游戏。",
    "Bitte lies unsere Datenschutzerklärung\nund stimme ihr zu, um zu spielen.",
    "Lee nuestra política de privacidad\ny acéptala para jugar.",
    "Lis notre politique de confidentialité\net accepte-la pour jouer.",
    "Leggi la nostra informativa sulla privacy\ne accettala per giocare.",
    "プレイするには、プライバシーポリシーを\n読んで同意してください。",
    "게임을 하려면 개인정보 처리방침을\n읽고 동의해 주세요.",
    "Przeczytaj naszą politykę prywatności\ni zaakceptuj ją, aby grać.",
    "Leia nossa política de privacidade\ne aceite-a para jogar.",
    "Прочитайте нашу политику\nконфиденциальности и примите её,\nчтобы играть.",
};

// This is written in the player's own voice, as a statement to agree to. Russian carries both
// genders of the verb in one form.
const InterfaceText policyAccept{
    "I have read and accept\nthe privacy policy",
    "我已阅读并接受隐私政策",
    "Ich habe die Datenschutzerklärung\ngelesen und stimme ihr zu",
    "He leído y acepto\nla política de privacidad",
    "J'ai lu et j'accepte\nla politique de confidentialité",
    "Ho letto e accetto\nl'informativa sulla privacy",
    "プライバシーポリシーを読み、\n同意します",
    "개인정보 처리방침을 읽었으며\n이에 동의합니다",
    "Znam i akceptuję\npolitykę prywatności",
    "Li e aceito\na política de privacidade",
    "Я прочитал(а) и принимаю\nполитику конфиденциальности",
};

// The rows are packed: English to Italian on the first, Japanese to Russian on the second. Count
// positions before changing an entry.
const InterfaceText policyYes{
    "Accept",   "接受", "Zustimmen", "Aceptar", "Accepter", "Accetta",
    "同意する", "동의", "Akceptuję", "Aceitar", "Принять",
};

const InterfaceText policyLink{
    "Read the privacy policy",
    "阅读隐私政策",
    "Datenschutzerklärung lesen",
    "Leer la política de privacidad",
    "Lire la politique de confidentialité",
    "Leggi l'informativa sulla privacy",
    "プライバシーポリシーを読む",
    "개인정보 처리방침 보기",
    "Przeczytaj politykę prywatności",
    "Ler a política de privacidade",
    "Открыть политику конфиденциальности",
};

// Packed like the Accept texts, six entries and then five.
const InterfaceText adTag{
    "Advertisement", "广告", "Werbung", "Publicidad",  "Publicité", "Pubblicità",
    "広告",          "광고", "Reklama", "Publicidade", "Реклама",
};

// No entry has a line break, so any wrapping or shrinking is left to whoever shows it.
const InterfaceText adText{
    "Match the pairs before the clock runs out!",
    "在时间用完之前把图片两两配对！",
    "Finde alle Paare, bevor die Zeit abläuft!",
    "¡Une las parejas antes de que se acabe el tiempo!",
    "Associe les paires avant la fin du temps!",
    "Abbina le coppie prima che scada il tempo!",
    "時間切れになる前にペアをそろえよう！",
    "시간이 다 되기 전에 짝을 맞추세요!",
    "Połącz pary, zanim skończy się czas!",
    "Combine os pares antes que o tempo acabe!",
    "Соберите все пары, пока не кончилось время!",
};

// The wait is given only as a few seconds, so the texts need no change if its exact length is
// tuned.
const InterfaceText adRewardText{
    "Stay a few seconds for your reward",
    "停留几秒钟即可获得奖励",
    "Bleib ein paar Sekunden für deine Belohnung",
    "Quédate unos segundos para recibir tu recompensa",
    "Reste quelques secondes pour ta récompense",
    "Resta qualche secondo per la tua ricompensa",
    "数秒待つとごほうびがもらえます",
    "몇 초만 기다리면 보상을 받을 수 있어요",
    "Zostań kilka sekund, by dostać nagrodę",
    "Fique alguns segundos para ganhar sua recompensa",
    "Подождите несколько секунд, чтобы получить награду",
};

// Two languages share each row. The game's name stays in Latin letters in all of them; only the
// part after the dash is translated.
const InterfaceText adBannerText{
    "Pairlink - match the pairs!",    "Pairlink - 快来配对吧！",
    "Pairlink - finde die Paare!",    "Pairlink - ¡une las parejas!",
    "Pairlink - associe les paires!", "Pairlink - abbina le coppie!",
    "Pairlink - ペアをそろえよう！",  "Pairlink - 짝을 맞춰 보세요!",
    "Pairlink - łącz pary!",          "Pairlink - combine os pares!",
    "Pairlink - соберите пары!",
};

}  // namespace scene::texts
