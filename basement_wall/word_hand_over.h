#pragma once
// The hand-over of the report to the word processor, "计算书保存" (Command3).
//
// A small layer shaped as the word processor's automation calls: create the
// application, make it visible, add a document to its documents, and set the
// text of the range of the document's first paragraph. On Linux the word
// processor is LibreOffice Writer: the document is written as a flat ODF text
// document into a private temporary file, and Writer opens that file as a
// template, so the engineer gets a new, untitled document holding the text,
// one paragraph per line with every blank kept. Writer stays open for the
// engineer; the program never returns to a document it has handed over.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>

#include "form.h"

namespace basement_wall {

class WordDocument;

// The word processor. Create() finds its program; each WordApplication stands
// for one session of handing documents over.
class WordApplication {
public:
    // Finds Writer on PATH ("soffice", then "libreoffice"). Stops with a
    // reason for the engineer when there is none: the hand-over does not go
    // on.
    static WordApplication Create();

    // The documents and paragraphs refer to the application they came from,
    // so it stays where it was created.
    WordApplication(const WordApplication&) = delete;
    WordApplication& operator=(const WordApplication&) = delete;

    // Writer shows every document it opens; a document's text can only be
    // handed over once the application is visible.
    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }

    // The documents of the application.
    class DocumentCollection {
    public:
        // A new, empty document: one empty paragraph.
        WordDocument Add();

    private:
        friend class WordApplication;
        explicit DocumentCollection(const WordApplication* application) : application_(application) {}
        const WordApplication* application_;
    };
    DocumentCollection Documents() const { return DocumentCollection(this); }

    // The program that opens the documents, as found on PATH.
    const QString& Program() const { return program_; }

private:
    explicit WordApplication(QString program) : program_(std::move(program)) {}
    QString program_;
    bool visible_ = false;
};

// The text range of a paragraph.
class WordRange {
public:
    // Replaces the paragraph with the text: each line end (LF, CR LF or CR)
    // ends a paragraph. The document goes to Writer at once as a new,
    // untitled document; stops with a reason for the engineer when its file
    // cannot be written or Writer cannot be started. A document is handed
    // over once; setting its text again is a programming error.
    void SetText(QStringView text);

private:
    friend class WordParagraph;
    explicit WordRange(WordDocument* document) : document_(document) {}
    WordDocument* document_;
};

class WordParagraph {
public:
    WordRange Range() { return WordRange(document_); }

private:
    friend class WordDocument;
    explicit WordParagraph(WordDocument* document) : document_(document) {}
    WordDocument* document_;
};

class WordDocument {
public:
    // A paragraph by its number, from 1. A new document has one paragraph;
    // any other number is a programming error.
    WordParagraph Paragraphs(std::int16_t index);

private:
    friend class WordApplication::DocumentCollection;
    friend class WordRange;
    explicit WordDocument(const WordApplication* application) : application_(application) {}
    const WordApplication* application_;
    bool handedOver_ = false;
};

// The text as a flat ODF text document: one paragraph per line, each run of
// blanks as <text:s text:c="N"/>, each tab as <text:tab/>, the XML markup
// characters escaped, other characters (private-use ones included) as they
// are; characters that XML cannot hold become U+FFFD.
QByteArray FlatTextDocument(QStringView text);

// The click of Command3 "计算书保存": the text of Text29 as it stands (the
// built report, the engineer's edits of it, or the design text) becomes a new
// Writer document.
void ExportReportToWord(const walls::Form& form);

}  // namespace basement_wall
