// The counted texts with their plural forms, beside the string table's entries of the
// same keys. Field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU; forms in the order
// of pluralForms (one|other; one|few|many; one|many|other for ES, FR, IT and PT).
#include <map>

#include "data/Plural.h"

namespace {
const std::map<std::string, InterfaceText>& table() {
    static const std::map<std::string, InterfaceText> t{
        {"# levels completed",
         {
             "# {#:level|levels} completed",
             "已完成 # 关",
             "# Level geschafft",
             "# {#:nivel completado|de niveles completados|niveles completados}",
             "# {#:niveau terminé|de niveaux terminés|niveaux terminés}",
             "# {#:livello completato|di livelli completati|livelli completati}",
             "# ステージクリア",
             "# 레벨 완료",
             "Ukończono # {#:poziom|poziomy|poziomów}",
             "# {#:nível concluído|de níveis concluídos|níveis concluídos}",
             "{#:Пройден|Пройдено|Пройдено} # {#:уровень|уровня|уровней}",
         }},
        {"R # l, $ p!",
         {
             "Record\n# {#:level|levels},\n$ {$:coin|coins}!",
             "纪录：\n# 关，\n$ 金币！",
             "Rekord:\n# Level,\n$ {$:Münze|Münzen}!",
             "¡Récord:\n# {#:nivel|de niveles|niveles},\n$ {$:moneda|de monedas|monedas}!",
             "Record\n# {#:niveau|de niveaux|niveaux},\n$ {$:pièce|de pièces|pièces}!",
             "Record\n# {#:livello|di livelli|livelli},\n$ {$:moneta|di monete|monete}!",
             "記録：# ステージ\n$ コイン",
             "기록\n# 레벨,\n코인 $개!",
             "Rekord\n# {#:poziom|poziomy|poziomów},\n$ {$:moneta|monety|monet}!",
             "Recorde\n# {#:nível|de níveis|níveis},\n$ {$:moeda|de moedas|moedas}!",
             "Рекорд\n# {#:уровень|уровня|уровней},\n$ {$:монета|монеты|монет}!",
         }},
    };
    return t;
}
}  // namespace

const InterfaceText* pluralText(const std::string& key) {
    auto it = table().find(key);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> pluralKeys() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : table())
        keys.push_back(k);
    return keys;
}
