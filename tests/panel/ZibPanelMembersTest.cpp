// The panel's member table against what moc and hosts need written out a second time: the
// Q_PROPERTY lines, the invokable methods, the signals and the MemberId names.
#include "panel/ZibPanel.h"
#include "panel/ZibPanelMembers.h"
#include "panel/ZibPropertyBag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zibpanel {

// Names the member in failure messages; it sits beside the type so that GoogleTest finds it.
static void PrintTo(const ZibPanelMember& member, std::ostream* os)
{
    *os << member.name;
}

namespace {

// Lists, in table order, the names of the table's members of one kind, for comparison with what
// moc recorded.
QStringList tableNames(MemberType type)
{
    QStringList names;
    for (const ZibPanelMember& member : ZibPanelMembers())
        if (member.type == type)
            names << QString::fromLatin1(member.name);
    return names;
}

// Starting at methodOffset counts only the methods ZibPanel declares itself, not those inherited
// from its base classes. The result keeps moc's declaration order.
QStringList declaredMethods(QMetaMethod::MethodType type)
{
    const QMetaObject& meta = ZibPanel::staticMetaObject;
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == type)
            names << QString::fromLatin1(meta.method(i).name());
    return names;
}

// Neither list is sorted here, so a Q_PROPERTY line that is out of the table's order fails the
// test, and so does one that is missing or extra.
TEST(ZibPanelMembers, TheQPropertyLinesAreTheTablesPropertiesInItsOrder)
{
    const QMetaObject& meta = ZibPanel::staticMetaObject;
    QStringList declared;
    // propertyOffset skips the properties inherited from QWidget and QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        declared << QString::fromLatin1(meta.property(i).name());
    QStringList table;
    for (const ZibPanelMember& member : ZibPanelMembers())
        if (member.isProperty())
            table << QString::fromLatin1(member.name);
    EXPECT_EQ(declared, table);
}

TEST(ZibPanelMembers, TheInvokableMethodsAreTheTablesMethods)
{
    QStringList declared = declaredMethods(QMetaMethod::Method);
    QStringList table = tableNames(MemberType::Method);
    // Both lists are sorted, so only the set of methods has to match, not their order.
    declared.sort();
    table.sort();
    EXPECT_EQ(declared, table);
}

TEST(ZibPanelMembers, TheSignalsAreTheTablesEventsNumberedInTheirOrder)
{
    // Signals are compared unsorted. Events are then numbered from 1 in table order, so the third
    // event in the table must have id 3.
    EXPECT_EQ(declaredMethods(QMetaMethod::Signal), tableNames(MemberType::Event));
    int expectedId = 1;
    for (const ZibPanelMember& member : ZibPanelMembers()) {
        if (member.type != MemberType::Event)
            continue;
        EXPECT_EQ(member.id, expectedId++) << member.name;
    }
}

// "IdHWnd" names hWnd: the enumerator drops the prefix and may capitalise the first letter.
TEST(ZibPanelMembers, EveryMemberIdNamesItsMember)
{
    const QMetaEnum ids = QMetaEnum::fromType<ZibPanel::MemberId>();
    QStringList fromEnum;
    for (int i = 0; i < ids.keyCount(); ++i)
        fromEnum << QStringLiteral("%1 = %2").arg(QString::fromLatin1(ids.key(i)).mid(2).toLower()).arg(ids.value(i));
    QStringList fromTable;
    for (const ZibPanelMember& member : ZibPanelMembers())
        if (member.type != MemberType::Event)
            fromTable << QStringLiteral("%1 = %2").arg(QString::fromLatin1(member.name).toLower()).arg(member.id);
    fromEnum.sort();
    fromTable.sort();
    EXPECT_EQ(fromEnum, fromTable);
}

// Gathers every property of the table except those of type Handle; these are the parameters of the
// default tests.
std::vector<ZibPanelMember> propertiesWithDefaults()
{
    std::vector<ZibPanelMember> properties;
    std::ranges::copy_if(ZibPanelMembers(), std::back_inserter(properties),
                         [](const ZibPanelMember& m) { return m.isProperty() && m.type != MemberType::Handle; });
    return properties;
}

// When a holds a pixmap, b is also read as a pixmap.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType() == QMetaType::fromType<QPixmap>()) // pixmaps have no equality of their own
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

class PropertyDefaultTest : public testing::TestWithParam<ZibPanelMember> {};

// The default is checked twice: once as the property a new panel reports, and once as what
// memberDefault gives for the member's id.
TEST_P(PropertyDefaultTest, ANewPanelHoldsTheTablesDefault)
{
    const ZibPanelMember& member = GetParam();
    const ZibPanel panel;
    const QVariant actual = panel.property(member.name);
    QVariant expected = member.defaultValue(QApplication::font());
    // The table's default can be held in another type than the property's, so it is converted to
    // the property's type before the comparison. A failed conversion ends this parameter's test.
    ASSERT_TRUE(expected.convert(actual.metaType())) << "the table's type fits the property's " << actual.typeName();
    EXPECT_TRUE(sameValue(actual, expected)) << "holds " << actual.toString().toStdString() << ", the table says "
                                             << expected.toString().toStdString();
    EXPECT_TRUE(sameValue(panel.memberDefault(member.id), member.defaultValue(QApplication::font())))
        << "a panel without a host has the application's font";
}

// One test per member, each named after the member it checks.
INSTANTIATE_TEST_SUITE_P(Properties, PropertyDefaultTest, testing::ValuesIn(propertiesWithDefaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// A value other than the default, in the property's own type.
QVariant otherValue(const ZibPanelMember& member, const QMetaType& type)
{
    // For each member kind, picks a value other than its default. A flag gets the opposite of its
    // default, a number gets the default plus one (a default of 0 gives 1), text gets fixed text,
    // a font gets the application's font three points larger, and an icon gets a red 4×4 pixmap.
    QPixmap icon(4, 4);
    icon.fill(Qt::red);
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + 3);
    QVariant value;
    switch (member.type) {
    case MemberType::Flag:
        value = member.defaultNumber == 0;
        break;
    case MemberType::Text:
        value = QStringLiteral("autre");
        break;
    case MemberType::Font:
        value = font;
        break;
    case MemberType::Icon:
        value = icon;
        break;
    default:
        value = static_cast<int>(member.defaultNumber) + 1;
        break;
    }
    // Converted to the property's type so that setProperty receives it in that type. The
    // conversion's result is not checked here; the ASSERT on setProperty in the caller stops the
    // test when the value is not taken.
    value.convert(type);
    return value;
}

// A saved picture or address that is absent leaves the picture alone; every other absent key
// brings its property back to the default.
std::vector<ZibPanelMember> propertiesResetByAnAbsentKey()
{
    // Leaves out Picture and URLPicture from the defaulted properties, for the reason given above.
    std::vector<ZibPanelMember> properties;
    std::ranges::copy_if(propertiesWithDefaults(), std::back_inserter(properties), [](const ZibPanelMember& m) {
        return m.id != ZibPanel::IdPicture && m.id != ZibPanel::IdURLPicture;
    });
    return properties;
}

class AbsentKeyTest : public testing::TestWithParam<ZibPanelMember> {};

TEST_P(AbsentKeyTest, LoadingALayoutWithoutItGivesTheDefault)
{
    const ZibPanelMember& member = GetParam();
    ZibPanel panel;
    const QMetaType type = panel.property(member.name).metaType();
    // Taken from the panel before any change is made to it.
    QVariant expected = panel.memberDefault(member.id);
    expected.convert(type);
    ASSERT_TRUE(panel.setProperty(member.name, otherValue(member, type)));
    // The value is changed first, so that the reset that follows can be seen.
    ASSERT_FALSE(sameValue(panel.property(member.name), expected)) << "the value was changed";
    // An empty bag has no key at all, so every parameter here must return to its default.
    panel.readProperties(VariantMapPropertyBag());
    EXPECT_TRUE(sameValue(panel.property(member.name), expected));
}

INSTANTIATE_TEST_SUITE_P(Properties, AbsentKeyTest, testing::ValuesIn(propertiesResetByAnAbsentKey()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
