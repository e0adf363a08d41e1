/*
 * Loads an XML file into a tree of nodes and searches it. OpenXml brings the bytes to UTF-8, has
 * pugixml parse them and copies the elements into nodes of its own, so the parsed document is not
 * needed afterwards. A failed load leaves the node without children. The walk over children keeps
 * its position in the node itself, so GetFirstChild must restart it.
 */
#include "model/files/xml_node.h"

#include <algorithm>
#include <bit>
#include <pugixml.hpp>

#include "platform/base/cp932.h"
#include "platform/base/file.h"

namespace oru {
namespace {

// The tree is built and destroyed by recursion, so a file must not choose how deep that goes.
constexpr int kMaxDepth = 200;

bool isUtf8(std::string_view bytes) {
    int pending = 0;  // continuation bytes that the current character still needs
    for (const char byte : bytes) {
        const int ones = std::countl_one(static_cast<unsigned char>(byte));
        // The leading one bits are 0 for ASCII, 1 for a continuation byte and 2 to 4 for the start
        // of a longer character. The bytes E3 81 82 take pending through 2, 1 and 0.
        if ((ones == 1) != (pending > 0) || ones > 4) return false;
        pending = ones == 1 ? pending - 1 : std::max(ones - 1, 0);
    }
    return pending == 0;
}

bool declaresCp932(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return false;
    std::string declaration(bytes.substr(0, bytes.find("?>")));
    for (char& letter : declaration) {
        // Lower case lets a declared "Shift_JIS" match the names below.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    constexpr std::string_view kNames[] = {"shift_jis", "shift-jis", "sjis", "cp932", "ms932", "windows-31j"};
    return std::ranges::any_of(kNames,
                               [&](auto name) { return declaration.find(name) != std::string::npos; });
}

}  // namespace

template <class Element>
bool CXmlNode::adoptChildren(const Element& element) {
    if (depth() > kMaxDepth) return false;
    for (const pugi::xml_node& source : element.children()) {
        if (source.type() != pugi::node_element) continue;
        CXmlNode& child = *children_.emplace_back(std::make_unique<CXmlNode>(this));
        child.tag_ = source.name();
        child.text_ = source.text().get();
        if (!child.adoptChildren(source)) return false;
    }
    return true;
}

bool CXmlNode::OpenXml(const CString& path) {
    children_.clear();
    const auto file = CFile::read(path);
    if (!file) return false;

    const std::string& bytes = file->bytes();
    // A CP932 declaration is checked first, as such bytes can also pass for UTF-8; bytes that are
    // not UTF-8 are read as CP932 whatever they declare.
    const CString text = declaresCp932(bytes) || !isUtf8(bytes) ? fromCp932(bytes) : bytes;
    pugi::xml_document document;
    // The encoding is given explicitly because the text is now UTF-8 even if its declaration still
    // names another.
    if (document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) &&
        adoptChildren(document)) {
        return true;
    }
    // The copying may have stopped halfway, so the children made so far are dropped.
    children_.clear();
    return false;
}

CXmlNode* CXmlNode::FindTag(std::string_view tag) {
    // Searches level by level from this node itself, so the match nearest to it wins. The loop
    // uses an index because the queue grows while it is read.
    std::vector<CXmlNode*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        CXmlNode* node = queue[i];
        if (node->tag_ == tag) return node;
        for (const auto& child : node->children_) queue.push_back(child.get());
    }
    return nullptr;
}

CXmlNode* CXmlNode::FindData(std::string_view tag, CString* text) {
    CXmlNode* node = FindTag(tag);
    if (text) *text = node ? node->text_ : CString();
    return node;
}

CXmlNode* CXmlNode::GetFirstChild() {
    // A node has a single position, so nested walks over the same node would disturb each other.
    nextChild_ = 0;
    return GetNextChild();
}

CXmlNode* CXmlNode::GetNextChild() {
    return nextChild_ < children_.size() ? children_[nextChild_++].get() : nullptr;
}

}  // namespace oru
