#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

class Form;
struct QMetaObject;

// The return codes: each lesson page leaves its own in txtLijst when it opens the word
// list, and the word list's "Sluiten" shows a page of the type that code names. One table
// serves both sides.
namespace ReturnCodes {

struct Row {
    QLatin1StringView code;
    const QMetaObject* page;
    void (*showByName)(); // shows the default screen of the page's type
};

std::span<const Row> table();

// The code of `page`'s type; empty for a screen that is not a lesson page.
QString of(const Form& page);

// Shows the default page of the type `code` names, comparing with every row in order.
// False when no row matches.
bool showPage(const QString& code);

} // namespace ReturnCodes
