#pragma once
// Inside a document: the package's parts and the XML of the body, its first header and footer.

#include "platform/archive/zipfile.h"
#include "platform/wordproc/document.h"

#include <pugixml.hpp>

#include <functional>

namespace koru::wordproc {

struct Document::Parts {
    QString path;
    QVector<archive::ZipPart> parts;  // the package as read, in its order
    QString mainName;                 // the body's part, as the package names it
    pugi::xml_document main;
    bool mainChanged = false;
    pugi::xml_document header;  // the first section's header; empty when it has none
    QString headerName;         // its part
    bool headerChanged = false;
    pugi::xml_document footer;  // likewise the first section's footer
    QString footerName;
    bool footerChanged = false;
    // The selection: the paragraph and the node the next text goes after (none: at its start).
    pugi::xml_node para, after;
    bool selected = false;
    pugi::xml_document runProperties;  // what the inserted text is formatted as
};

// The element's w:val as a switch: present and not "0", "false" or "off".
bool onOff(pugi::xml_node element);

// Whitespace-only text is content in a document ("<w:t> </w:t>"): it is kept.
constexpr unsigned kParse = pugi::parse_full | pugi::parse_ws_pcdata;

QByteArray serialized(const pugi::xml_document& xml);
archive::ZipPart* findPart(QVector<archive::ZipPart>& parts, const QString& name);
// The relationships part of a part ("" for the package's own).
QString relsName(const QString& part);
// The relationship of the part source ("" for the package) whose type ends with type or whose id is
// id, as a part name; empty when there is none.
QString relationshipTarget(const QVector<archive::ZipPart>& parts, const QString& source, const char* type,
                           const char* id);
// Every element below node, depth first; the visit returns false to stop.
void forEachElement(pugi::xml_node node, const std::function<bool(pugi::xml_node)>& visit);

}  // namespace koru::wordproc
