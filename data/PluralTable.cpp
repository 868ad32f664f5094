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
             "Record\n# {#:level|levels},\n$ {$:point|points}!",
             "纪录：\n# 关，\n$ 分！",
             "Rekord:\n# Level,\n$ {$:Punkt|Punkte}!",
             "¡Récord:\n# {#:nivel|de niveles|niveles},\n$ {$:punto|de puntos|puntos}!",
             "Record\n# {#:niveau|de niveaux|niveaux},\n$ {$:point|de points|points}!",
             "Record\n# {#:livello|di livelli|livelli},\n$ {$:punto|di punti|punti}!",
             "記録：# ステージ\n$ 点",
             "기록\n# 레벨,\n$ 점!",
             "Rekord\n# {#:poziom|poziomy|poziomów},\n$ {$:punkt|punkty|punktów}!",
             "Recorde\n# {#:nível|de níveis|níveis},\n$ {$:ponto|de pontos|pontos}!",
             "Рекорд\n# {#:уровень|уровня|уровней},\n$ {$:очко|очка|очков}!",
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
