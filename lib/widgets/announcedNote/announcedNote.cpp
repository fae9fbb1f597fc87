#include "widgets/announcedNote/announcedNote.h"

#include <QAccessibleWidget>

namespace {

class AnnouncedNoteAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncedNoteAccessible(AnnouncedNote *note)
        : QAccessibleWidget(note, QAccessible::Notification)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *announcedNoteFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(AnnouncedNote::staticMetaObject.className()) &&
        qobject_cast<AnnouncedNote *>(object))
        return new AnnouncedNoteAccessible(static_cast<AnnouncedNote *>(object));
    return nullptr;
}

} // namespace

AnnouncedNote::AnnouncedNote(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(announcedNoteFactory), true);
    Q_UNUSED(installed);
    setWordWrap(true);
    setTextFormat(Qt::PlainText); // a port's name, the system's reason: shown as they are
    hide();
}

void AnnouncedNote::announce(const QString &text)
{
    // What is said is the change to showing: a note already up goes down first, so that a
    // second note in its place is said too. Both happen before the next paint.
    hide();
    setText(text);
    show();
}

void AnnouncedNote::withdraw()
{
    hide();
    clear();
}
