/*
 * Assembles a minimal WordprocessingML package as a list of parts in memory, hands the list to
 * archive::WriteZip and returns its result. Both fragments are spliced in as raw markup, so the
 * caller passes well-formed w: elements whose text is already escaped.
 */
#pragma once
// A small word-processing package for tests: the body's paragraphs and, when given, a first header,
// as markup of the document's own vocabulary.

#include "platform/archive/zipfile.h"

#include <QByteArray>
#include <QString>

namespace koru::test {

inline bool writeDocx(const QString& path, const QByteArray& bodyParagraphs, const QByteArray& headerParagraphs = {}) {
    // Goes on the root element of the body and of the header alike, so a fragment can use the w:
    // and r: prefixes without declaring them.
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // Without header markup the package has three parts and an empty sectPr; with it, five parts
    // and a reference to the header.
    const bool header = !headerParagraphs.isEmpty();
    QVector<archive::ZipPart> parts = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml",
         "<w:document " + ns + "><w:body>" + bodyParagraphs +
             (header ? "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/></w:sectPr>" : "<w:sectPr/>") +
             "</w:body></w:document>"},
    };
    if (header) {
        // The id must equal the r:id in the sectPr above. The target is relative to word/, so it
        // leads to word/header1.xml.
        parts.push_back({"word/_rels/document.xml.rels",
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rIdH\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/header\" Target=\"header1.xml\"/></Relationships>"});
        parts.push_back({"word/header1.xml", "<w:hdr " + ns + ">" + headerParagraphs + "</w:hdr>"});
    }
    return archive::WriteZip(path, parts);
}

}  // namespace koru::test
