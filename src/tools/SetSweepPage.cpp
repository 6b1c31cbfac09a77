#include "tools/SetSweepPage.h"

#include <QList>
#include <QStringView>
#include <QUrl>
#include <array>
#include <cstring>

namespace setsweep {

namespace {

// Lines 4 to 27 of the page, less the two that name the pictures' host. The browser
// builds the table.
constexpr std::array kHeadLines = {
    R"(s="<html><body bgcolor=#c0c0c0>")",
    R"(s=s+"<center>")",
    R"(s=s+"<table width=50% cols=2 cellpadding=2 cellspacing=2 border=2>")",
    R"(s=s+"<col width=20% align=center>")",
    R"(s=s+"<col width=80% align=center>")",
};

constexpr std::array kLoopLines = {
    R"(s=s+"<tr><th>Set Number</th><th>Set Picture</th></tr></thead>")",
    R"(s=s+"<tbody>")",
    R"(for (i=start;i<start+nbrofsets;i++))",
    R"({)",
    R"(s=s+"<tr>")",
    R"(s=s+"<td>")",
    R"(s=s+i)",
    R"(s=s+"</td>")",
    R"(s=s+"<td>")",
};

// One line of the page an entry, as it reads.
// clang-format off
constexpr std::array kTailLines = {
    R"(s=s+"</td>")",
    R"(s=s+"</tr>")",
    R"(})",
    R"(s=s+"</tbody>")",
    R"(s=s+"</table>")",
    R"(s=s+"</center></body></html>")",
    R"(document.write(s))",
    R"(</script>)",
};
// clang-format on

// The page is single-byte text. Latin-1 keeps every byte a code point below 256; one
// '?' per character beyond it, so a character outside the BMP does not become two.
QByteArray toSingleByte(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const uint codePoint : QStringView(text).toUcs4()) {
        bytes.append(codePoint < 0x100 ? static_cast<char>(codePoint) : '?');
    }
    return bytes;
}

// A text as it may stand inside the page's script strings and the picture's quoted
// address: the characters that would end either, or the script, are percent-encoded, as
// an address may carry them; everything else passes as written.
QByteArray inScript(const QString& text) {
    QByteArray bytes = toSingleByte(text);
    QByteArray safe;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7f || std::strchr("\"'<>\\", byte) != nullptr) {
            safe.append('%').append(QByteArray::number(code, 16).rightJustified(2, '0').toUpper());
        } else {
            safe.append(byte);
        }
    }
    return safe;
}

// The host of an address, for the heading; the address itself where it names none.
QString hostOf(const QString& address) {
    const QString host = QUrl(address).host();
    return host.isEmpty() ? address : host;
}

class PageBuilder {
  public:
    void line(const QByteArray& text) { bytes_.append(text).append("\r\n"); }

    template <std::size_t N>
    void lines(const std::array<const char*, N>& texts) {
        for (const char* text : texts) {
            line(text);
        }
    }

    QByteArray take() { return std::move(bytes_); }

  private:
    QByteArray bytes_;
};

}  // namespace

QString trimBlanks(const QString& value) {
    qsizetype first = 0;
    qsizetype end = value.size();
    while (first < end && value[first] == u' ') {
        ++first;
    }
    while (end > first && value[end - 1] == u' ') {
        --end;
    }
    return value.mid(first, end - first);
}

QByteArray pageBytes(const QString& rangeStart, const QString& setCount,
                     const PictureAddress& pictures) {
    PageBuilder page;
    page.line("<script>");
    page.line("start=" + toSingleByte(trimBlanks(rangeStart)) + ";");
    page.line("nbrofsets=" + toSingleByte(trimBlanks(setCount)) + ";");
    page.lines(kHeadLines);
    page.line(R"(s=s+"<thead><tr><th colspan=2>Lego&#174 Set Pictures from )" +
              inScript(hostOf(pictures.prefix)) + R"(</th>")");
    page.lines(kLoopLines);
    // Within 192 by 144 pixels, as the pictures were once; today's are not all 4:3.
    page.line(R"(s=s+"<img src=')" + inScript(pictures.prefix) + R"(" + i + ")" +
              inScript(pictures.suffix) + R"(' style='max-width:192px;max-height:144px'>")");
    page.lines(kTailLines);
    return page.take();
}

}  // namespace setsweep
