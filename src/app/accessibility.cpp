// What a screen reader hears of our pictures and clickable labels. Buttons, text fields and
// plain labels are described by Qt itself; a picture says what it shows (from the table of
// descriptions), and a picture or label with a Click handler is a button.

#include "controls.h"

#include <QAccessibleWidget>

namespace {

bool pressable(const QWidget* w)
{
    return w->property("pressable").toBool();
}

class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override
    {
        if (pressable(widget()))
            return QAccessible::Button;
        return qobject_cast<const Image*>(widget()) ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (auto* image = qobject_cast<const Image*>(widget()))
            return image->description();
        return static_cast<const Label*>(widget())->text().simplified();
    }

    QStringList actionNames() const override
    {
        return pressable(widget()) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && pressable(widget()))
            QMetaObject::invokeMethod(widget(), "Click");
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Image") || className == QLatin1String("Label"))
        return new PressableAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("FormWindow")) // a screen: a window named by its caption
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
