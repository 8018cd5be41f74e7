// zibpanel-members: prints the panel's property table in Markdown, from the member table the
// library itself uses, for panel/README.md.
#include "panel/ZibPanelMembers.h"

#include <QCoreApplication>
#include <QFont>

#include <cstdio>

using namespace zibpanel;

namespace {

// Each property type has its own default shown as text. For example, a colour default of 0xF0F0F0
// gives "&HF0F0F0", while a flag is shown as True or False and any other type gives an empty cell.
QString defaultText(const ZibPanelMember& member)
{
    switch (member.type) {
    case MemberType::Colour:
        return QStringLiteral("&H%1").arg(static_cast<qulonglong>(member.defaultNumber), 0, 16).toUpper();
    case MemberType::Flag:
        return member.defaultNumber ? QStringLiteral("True") : QStringLiteral("False");
    case MemberType::Number:
        return QString::number(member.defaultNumber);
    case MemberType::Text:
        return QStringLiteral("\"\"");
    case MemberType::Font:
        return QStringLiteral("the host's font");
    case MemberType::Picture:
    case MemberType::Icon:
        return QStringLiteral("none");
    default:
        return {};
    }
}

QString idText(int id)
{
    // A negative id is printed in decimal, and any other id as eight zero-padded hex digits; for
    // example, 5 gives "0x00000005".
    return id < 0 ? QString::number(id) : QStringLiteral("0x%1").arg(static_cast<uint>(id), 8, 16, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts("| Member | Id | Default | Persisted key |");
    std::puts("|---|---|---|---|");
    for (const ZibPanelMember& member : ZibPanelMembers()) {
        // Events have no default or persisted key, so they get no row.
        if (member.type == MemberType::Event)
            continue;
        const QString kind = member.isProperty() ? defaultText(member) : QStringLiteral("(method)");
        const char* key = member.persistedKey();
        // The buffers made by qUtf8Printable live until the end of the whole printf call. A member
        // without a persisted key gets an empty last cell.
        std::printf("| `%s` | %s | %s | %s |\n", member.name, qUtf8Printable(idText(member.id)), qUtf8Printable(kind),
                    key ? qUtf8Printable(QStringLiteral("\"%1\"").arg(QLatin1String(key))) : "");
    }
    return 0;
}
