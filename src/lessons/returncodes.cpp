#include "returncodes.h"

#include "frmorkest6d.h"
#include "frmorkest6e.h"
#include "frmorkest6e2.h"
#include "frmorkest6e3.h"
#include "frmorkest6e4.h"
#include "frmorkest6e5.h"
#include "frmorkest6e6.h"
#include "frmorkest6f.h"
#include "frmorkest6f2.h"
#include "frmorkest6f3.h"
#include "frmorkest6f4.h"
#include "frmorkest6f5.h"
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"

namespace ReturnCodes {

namespace {

template <class Page>
constexpr Row row(const char* code)
{
    return {QLatin1StringView(code), &Page::staticMetaObject, [] { Go::showByName<Page>(); }};
}

const Row Rows[] = {
    row<frmOrkest6d>("51"),
    row<frmOrkest6e>("53"),
    row<frmOrkest6e2>("54"),
    row<frmOrkest6e3>("55"),
    row<frmOrkest6e4>("56"),
    row<frmOrkest6e5>("57"),
    row<frmOrkest6e6>("58"),
    row<frmOrkest6f>("65"),
    row<frmOrkest6f2>("66"),
    row<frmOrkest6f3>("67"),
    row<frmOrkest6f4>("68"),
    row<frmOrkest6f5>("69"),
    row<frmOrkest6f6>("70"),
    row<frmOrkest6f7>("71"),
};

} // namespace

std::span<const Row> table()
{
    return Rows;
}

QString of(const Form& page)
{
    for (const Row& r : Rows) {
        if (r.page == page.metaObject())
            return r.code;
    }
    return {};
}

bool showPage(const QString& code)
{
    bool shown = false;
    for (const Row& r : Rows) {
        if (code == r.code) {
            r.showByName();
            shown = true;
        }
    }
    return shown;
}

} // namespace ReturnCodes
