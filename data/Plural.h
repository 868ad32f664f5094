// Plural forms of counted texts. A counted text says "{#:form|form|...}" (or "{$:...}")
// where the wording depends on the number put in place of "#" (or "$"): the forms are
// listed in the order pluralForms gives for the language, and the one the language's
// cardinal rules pick for that number is kept.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/InterfaceText.h"

enum class PluralCategory { One, Few, Many, Other };

// The cardinal category of a whole number in a language code ("EN", "RU", ...); an
// unknown code counts as English.
PluralCategory pluralCategory(const std::string& language, long long n);

// The categories a language tells apart, in the order its forms are written.
const std::vector<PluralCategory>& pluralForms(const std::string& language);

// `text` with every plural choice resolved and "#" and "$" replaced by the numbers
// ("$" is left alone without `dollar`); `grouped` writes them as groupDigits does.
std::string fillCounted(const std::string& text, const std::string& language, long long hash,
                        std::optional<long long> dollar = std::nullopt, bool grouped = false);

// A number with its thousands marked as the language writes them: "4,730" in English,
// "4.730" in German, "4 730" (a no-break space) in French, Polish and Russian.
std::string groupDigits(long long n, const std::string& language);

// The counted variant of a string-table key in every language, or null for a key that
// has none (its table text is used as it is).
const InterfaceText* pluralText(const std::string& key);

// The keys that have counted variants.
std::vector<std::string> pluralKeys();
