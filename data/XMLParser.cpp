/*
 * Builds the node tree with a state machine whose flags live in State, made afresh for each Parse.
 * handle sorts characters into declarations, comments, CDATA, text and tags, and passes those
 * inside a tag to handleTag. Once a tag name is complete, endTagName flushes the gathered text and
 * then opens a child or pops back to the parent, so the current element and the stack of parents
 * move together. Skipped input is noted in _errors and the walk goes on.
 */
#include "data/XMLParser.h"

#include "data/XMLNodeList.h"
#include "engine/base/Log.h"

namespace {
// Positions outside the text read as this, which is none of the delimiters.
constexpr char kOutside = '~';

char charAt(const std::string& s, size_t i) {
    // Lets the look-ahead near the end of the text run past it without a bounds check at each
    // call.
    return i < s.size() ? s[i] : kOutside;
}

std::shared_ptr<XMLNode> newNode() {
    auto node = std::make_shared<XMLNode>();
    // Gives the element a string from the start, which appendText then extends in place.
    node->set("_text", std::string());
    return node;
}
}  // namespace

struct XMLParser::State {
    std::shared_ptr<XMLNode> root = newNode();
    std::shared_ptr<XMLNode> current = root;
    // The open elements around current, the innermost last; empty while current is the root, which
    // is how popParent spots a stray closing tag.
    XMLNodeList parents;
    std::string text, tagName, attrName, attrValue;
    bool inDeclaration = false, inComment = false, inCDATA = false, inTag = false;
    bool collectName = false, collectAttrName = false, collectAttrValue = false;
    bool quoted = false;
};

XMLParser::XMLParser()
    : LT('<'),
      GT('>'),
      SPACE(' '),
      QUOTE('"'),
      QUOTE2('\''),
      SLASH('/'),
      QMARK('?'),
      EQUALS('='),
      EXCLAMATION('!'),
      DASH('-'),
      SQR(']') {}

std::shared_ptr<XMLNode> XMLParser::Parse(const std::string& content) {
    _errors.clear();
    State s;
    for (size_t i = 0; i < content.size(); ++i)
        handle(s, i, content);
    if (!_errors.empty()) {
        std::string more =
            _errors.size() > 1 ? " (and " + std::to_string(_errors.size() - 1) + " more)" : "";
        eng::Log::line("XMLParser: " + _errors.front() + more);
    }
    return s.root;
}

// One character, by the first rule that matches; `i` moves past skipped characters.
void XMLParser::handle(State& s, size_t& i, const std::string& content) {
    const char c = content[i];
    const char next = charAt(content, i + 1);
    if (s.inDeclaration) {
        if (c == QMARK && next == GT) {
            s.inDeclaration = false;
            // Steps over the '>' too, which would otherwise be read as text.
            ++i;
        }
        return;
    }
    if (!s.quoted && c == LT && next == QMARK) {
        s.inDeclaration = true;
        return;
    }
    if (s.inComment) {
        // Matches on the second dash of "-->", looking one character back and one ahead, so only
        // the '>' is left to skip.
        if (c == DASH && i > 0 && content[i - 1] == DASH && next == GT) {
            s.inComment = false;
            ++i;
        }
        return;
    }
    if (!s.quoted && c == LT && next == EXCLAMATION) {
        if (content.size() - i >= 10 && content.compare(i, 9, "<![CDATA[") == 0) {
            s.inCDATA = true;
            // Together with the ++i of the loop in Parse this passes the nine characters of the
            // opener.
            i += 8;
        } else {
            s.inComment = true;
        }
        return;
    }
    if (s.inCDATA) {
        if (c == SQR && next == SQR && charAt(content, i + 2) == GT) {
            s.inCDATA = false;
            i += 2;
        } else {
            s.text += c;
        }
        return;
    }
    if (s.inTag) {
        if (handleTag(s, i, c, next)) ++i;
        return;
    }
    if (c == LT) {
        s.inTag = true;
        s.collectName = true;
        s.tagName.clear();
    } else {
        s.text += c;
    }
}

// Inside "<...>"; returns true when the next character is consumed too.
bool XMLParser::handleTag(State& s, size_t& i, char c, char next) {
    if (s.collectName) {
        if (c == SPACE || c == GT) {
            s.collectName = false;
            if (c == GT) s.inTag = false;
            endTagName(s, i);
        } else {
            s.tagName += c;
        }
        return false;
    }
    // Tested only outside quotes, so a value such as "a/>b" stays whole.
    if (!s.quoted && c == SLASH && next == GT) {
        if (!s.attrName.empty()) {
            // A name without a value becomes the boolean true before "/>", but an empty string
            // before a plain ">".
            if (s.attrValue.empty())
                storeAttribute(s, true);
            else
                storeAttribute(s, s.attrValue);
        }
        popParent(s, i);
        s.inTag = false;
        s.collectAttrName = s.collectAttrValue = false;
        return true;
    }
    if (!s.quoted && c == GT) {
        if (!s.attrName.empty()) storeAttribute(s, s.attrValue);
        s.inTag = false;
        s.collectAttrName = s.collectAttrValue = false;
        return false;
    }
    if (s.collectAttrName) {
        if (c == SPACE || c == EQUALS) {
            s.collectAttrName = false;
            s.collectAttrValue = true;
        } else {
            s.attrName += c;
        }
        return false;
    }
    if (s.collectAttrValue) {
        if (c == QUOTE || c == QUOTE2) {
            if (!s.quoted) {
                s.quoted = true;
            } else {
                s.quoted = false;
                // This also empties attrName, which tells the "/>" and ">" branches above that no
                // attribute is waiting to be stored.
                storeAttribute(s, s.attrValue);
            }
        } else if (s.quoted) {
            s.attrValue += c;
        } else if (c == SPACE) {
            storeAttribute(s, s.attrValue);
        }
        return false;
    }
    if (c != SPACE) {
        s.collectAttrName = true;
        s.attrName.assign(1, c);
        s.attrValue.clear();
    }
    return false;
}

// `at` is the offset of the character that ended the name, so a lone "</a>" is reported at offset
// 3.
void XMLParser::endTagName(State& s, size_t at) {
    // Must come before current changes, since the text read so far belongs to the element around
    // this tag. In <a>x<b>y</b>z</a> the x goes to a, the y to b and the z to a again, whose text
    // ends as "xz".
    appendText(s);
    if (!s.tagName.empty() && s.tagName.front() == SLASH) {
        // The closing name is not checked against the open element.
        popParent(s, at);
        return;
    }
    auto child = newNode();
    child->set("_name", s.tagName);
    const XMLValue* held = s.current->find(s.tagName);
    // Children are grouped by tag name: the first <a> creates the list under "a" and a second one
    // joins it, so a single child is held in a list too.
    if (!held) {
        auto list = std::make_shared<XMLNodeList>();
        list->Push(child);
        s.current->set(s.tagName, list);
    } else if (auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(held); list && *list) {
        (*list)->Push(child);
    } else {
        // Still opened, so that its content and closing tag pair up as usual.
        _errors.push_back("element <" + s.tagName + "> at offset " + std::to_string(at) +
                          " clashes with its parent's own \"" + s.tagName +
                          "\" entry and is not kept");
    }
    s.parents.Push(s.current);
    s.current = child;
}

// Stores the attribute being read on the current element and starts afresh.
void XMLParser::storeAttribute(State& s, XMLValue value) {
    // The prefix keeps id="7" under "@id", apart from a child element <id>. The value came in as a
    // copy, so clearing attrValue below cannot touch it.
    s.current->set("@" + s.attrName, std::move(value));
    s.attrName.clear();
    s.attrValue.clear();
    s.collectAttrName = s.collectAttrValue = false;
}

void XMLParser::appendText(State& s) {
    if (s.text.empty()) return;
    if (auto* held = std::get_if<std::string>(s.current->find("_text")))
        *held += s.text;
    else
        s.current->set("_text", s.text);
    s.text.clear();
}

void XMLParser::popParent(State& s, size_t at) {
    if (auto parent = s.parents.Pop()) {
        s.current = parent;
        return;
    }
    _errors.push_back("closing tag at offset " + std::to_string(at) +
                      " has no open element and is skipped");
}
