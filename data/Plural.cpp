/*
 * Picks the wording and writes the digits of texts that carry a number. fillCounted resolves the
 * plural choices first, with choose matching the number's category against the language's list of
 * forms, and then writes the numbers over the marks. pluralCategory and pluralForms test the same
 * language codes, so a change to one must be matched in the other.
 */
#include "data/Plural.h"

#include <cstdlib>

#include "engine/base/Strings.h"

namespace {
using C = PluralCategory;

// Latin tongues of the game: "1 000 000 de points" takes its own form.
bool millions(long long n) {
    // Zero divides evenly too, so it is ruled out: 2000000 passes, 0 and 1500000 do not.
    return n != 0 && n % 1000000 == 0;
}
}  // namespace

PluralCategory pluralCategory(const std::string& language, long long n) {
    long long a = std::llabs(n), d = a % 10, h = a % 100;
    if (language == "CH" || language == "JP" || language == "KO") return C::Other;
    if (language == "RU") {
        // The teens break the last-digit rule: 21 is One but 11 is Many, 22 is Few but 12 is Many.
        if (d == 1 && h != 11) return C::One;
        if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return C::Few;
        return C::Many;
    }
    if (language == "PL") {
        // Unlike Russian, only 1 itself is One: 21 falls through to Many.
        if (a == 1) return C::One;
        if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return C::Few;
        return C::Many;
    }
    // French and (Brazilian) Portuguese count 0 and 1 as one.
    if (language == "FR" || language == "PT")
        return a <= 1 ? C::One : millions(a) ? C::Many : C::Other;
    if (language == "ES" || language == "IT")
        return a == 1 ? C::One : millions(a) ? C::Many : C::Other;
    return a == 1 ? C::One : C::Other;
}

const std::vector<PluralCategory>& pluralForms(const std::string& language) {
    static const std::vector<C> none{C::Other}, two{C::One, C::Other},
        slavic{C::One, C::Few, C::Many}, latin{C::One, C::Many, C::Other};
    if (language == "CH" || language == "JP" || language == "KO") return none;
    if (language == "RU" || language == "PL") return slavic;
    if (language == "FR" || language == "PT" || language == "ES" || language == "IT") return latin;
    return two;
}

namespace {
std::string choose(const std::string& forms, const std::string& language, long long n) {
    const std::vector<C>& order = pluralForms(language);
    C want = pluralCategory(language, n);
    size_t k = 0;
    // For RU and 22 the category is Few, at index 1, so one bar is skipped and the second form
    // returned.
    while (k < order.size() && order[k] != want)
        ++k;
    size_t start = 0;
    for (size_t i = 0; i < k; ++i) {
        size_t bar = forms.find('|', start);
        if (bar == std::string::npos) return forms.substr(start);  // too few: the last
        start = bar + 1;
    }
    // The last form has no bar after it; substr then cuts the huge count to the end of the text.
    return forms.substr(start, forms.find('|', start) - start);
}

}  // namespace

std::string groupDigits(long long n, const std::string& language) {
    const char* mark = ",";
    if (language == "DE" || language == "ES" || language == "IT" || language == "PT") mark = ".";
    if (language == "FR" || language == "PL" || language == "RU") mark = "\u00a0";
    // Adding 1 before negating keeps the lowest long long from overflowing.
    std::string digits =
        std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
    std::string out;
    for (size_t k = 0; k < digits.size(); ++k) {
        // A mark goes in where the digits left are a multiple of three: in 4730 at k = 1.
        if (k > 0 && (digits.size() - k) % 3 == 0) out += mark;
        out += digits[k];
    }
    return n < 0 ? "-" + out : out;
}

std::string fillCounted(const std::string& text, const std::string& language, long long hash,
                        std::optional<long long> dollar, bool grouped) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t open = text.find('{', at);
        size_t close = open == std::string::npos ? open : text.find('}', open);
        bool choice = close != std::string::npos && open + 2 < text.size() &&
                      (text[open + 1] == '#' || (text[open + 1] == '$' && dollar)) &&
                      text[open + 2] == ':';
        if (!choice) {
            // Takes in a brace that starts no choice, so it stays in the text and the scan moves
            // on.
            size_t end = open == std::string::npos ? text.size() : open + 1;
            out += text.substr(at, end - at);
            at = end;
            continue;
        }
        out += text.substr(at, open - at);
        long long n = text[open + 1] == '#' ? hash : *dollar;
        out += choose(text.substr(open + 3, close - open - 3), language, n);
        at = close + 1;
    }
    auto write = [&](long long n) {
        return grouped ? groupDigits(n, language) : std::to_string(n);
    };
    // Must follow the choices: their selectors use these marks, and a chosen form may hold them
    // too.
    out = eng::replaceAll(out, "#", write(hash));
    if (dollar) out = eng::replaceAll(out, "$", write(*dollar));
    return out;
}
