#pragma once
// Inside a document: the package's parts and the XML of the body and its first header.

#include "platform/archive/zipfile.h"
#include "platform/wordproc/document.h"

#include <pugixml.hpp>

namespace koru::wordproc {

struct Document::Parts {
    QString path;
    QVector<archive::ZipPart> parts;  // the package as read, in its order
    QString mainName;                 // the body's part, as the package names it
    pugi::xml_document main;
    bool mainChanged = false;
    pugi::xml_document header;  // the first section's header; empty when it has none
    // The selection: the paragraph and the node the next text goes after (none: at its start).
    pugi::xml_node para, after;
    bool selected = false;
    pugi::xml_document runProperties;  // what the inserted text is formatted as
};

// The element's w:val as a switch: present and not "0", "false" or "off".
bool onOff(pugi::xml_node element);

}  // namespace koru::wordproc
