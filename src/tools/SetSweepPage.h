#pragma once

#include <QByteArray>
#include <QString>

// The SetSweep page: a script that lays out the product pictures of a run of set
// numbers, with the two typed values written in as script variables.
namespace setsweep {

// Where each set's picture comes from: prefix + set number + suffix.
struct PictureAddress {
    QString prefix;
    QString suffix;
};

// The picture address an installation ships, for a Websites.ini that names none (an
// older installation's): a public set database that serves a picture for every set at an
// address made from its number alone.
inline constexpr char kShippedPicturePrefix[] = "https://images.brickset.com/sets/images/";
inline constexpr char kShippedPictureSuffix[] = "-1.jpg";

// The value with its leading and trailing U+0020 blanks removed; tabs and other white
// space are part of what the user typed and stay.
QString trimBlanks(const QString& value);

// The page file's bytes: 27 lines, each ending in CR LF. The values are trimmed of
// blanks and otherwise written as typed, in Latin-1; a character Latin-1 cannot hold
// becomes one '?'. The heading names the pictures' host.
QByteArray pageBytes(const QString& rangeStart, const QString& setCount,
                     const PictureAddress& pictures);

}  // namespace setsweep
