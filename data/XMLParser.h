// The game's own small XML reader: one pass over the text, one character at a time,
// into a tree of XMLNode tables. It is lenient by design: entities stay as written,
// comments and declarations are dropped, attribute values count only inside quotes,
// a tag written "<a/>" (no space before "/>") opens an element named "a/", and
// elements left open at the end stay as they are.
// Two kinds of bad input are skipped and listed in errors() (and logged once per
// Parse) rather than failing: a closing tag with no open element, and a child element
// whose name is a key the parent already holds as a value ("_text", "_name", "@x"),
// which is read but not kept.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/XMLNode.h"

class XMLParser {
  public:
    XMLParser();

    // The root of `content`: "_text" "" and no "_name", top-level elements under their
    // tag names. Never throws.
    std::shared_ptr<XMLNode> Parse(const std::string& content);

    // What the last Parse skipped, with byte offsets; empty when the text was read whole.
    const std::vector<std::string>& errors() const { return _errors; }

  private:
    struct State;
    void handle(State& s, size_t& i, const std::string& content);
    bool handleTag(State& s, size_t& i, char c, char next);
    void endTagName(State& s, size_t at);
    void storeAttribute(State& s, XMLValue value);
    void appendText(State& s);
    void popParent(State& s, size_t at);

    const char LT, GT, SPACE, QUOTE, QUOTE2, SLASH, QMARK, EQUALS, EXCLAMATION, DASH, SQR;
    std::vector<std::string> _errors;
};
