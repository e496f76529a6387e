/*
 * Pins down how the pointer list behaves for each combination of contents, cursor position and
 * operation that matters. A derived list opens up the slots and the cursor; a table row gives the
 * starting state, one operation and the expected state, and a single parameterised test builds the
 * list, runs the operation and compares contents, count, cursor, result and error. Separate tests
 * cover what one step cannot show: a whole walk, who owns the elements, and loading and saving in
 * the base class. The elements of the table tests are shared static objects, so the lists there
 * only ever hold borrowed pointers.
 */
#include "uDListe.h"

#include "StaffTestHilfen.h"
#include "TempVerzeichnis.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Derives from TObjekt so that the list accepts it; the letter lets a whole list be written as a
// string such as "ABC".
struct Element : TObjekt {
    explicit Element(char n)
        : name(n)
    {
    }
    char name;
};

// Hands out the same object for the same letter on every call, and X for any letter other than A,
// B and C. The objects are static, so they outlive each list that points to them.
Element *Elem(char name)
{
    static Element a('A'), b('B'), c('C'), x('X');
    switch (name) {
    case 'A':
        return &a;
    case 'B':
        return &b;
    case 'C':
        return &c;
    default:
        return &x;
    }
}

// Sees the slots, so that every case can check the invariants, and can put
// the cursor where no public operation leaves it on a non-empty list (slot 0,
// or outside the array as a derived list could).
class PruefListe : public TListe
{
public:
    // Sets the position without a range check; the rows with cursor 5 or -1 on three elements
    // depend on that.
    void SetzeCursor(std::int32_t p) { Position = p; }

    // Reads the slots directly instead of walking, so the cursor under test stays where it is. An
    // empty slot among the elements shows up as '-', and the second loop condition keeps the read
    // inside the array even if the count is too large.
    std::string Inhalt() const
    {
        std::string inhalt;
        for (std::int32_t i = 1; i <= Anzahl && static_cast<std::size_t>(i) < Elemente.size(); ++i)
            inhalt += Elemente[static_cast<std::size_t>(i)]
                ? static_cast<const Element *>(Elemente[static_cast<std::size_t>(i)])->name
                : '-';
        return inhalt;
    }

    // Three elements need five slots: the empty slot 0, the elements at 1 to 3 and the empty end
    // slot at 4. The size is compared first, because front and back may only be read once the
    // array is known to have slots.
    testing::AssertionResult Invarianten() const
    {
        if (Elemente.size() != static_cast<std::size_t>(Anzahl) + 2)
            return testing::AssertionFailure()
                << Elemente.size() << " slots for " << Anzahl << " elements";
        if (Elemente.front() != nullptr)
            return testing::AssertionFailure() << "slot 0 is not empty";
        if (Elemente.back() != nullptr)
            return testing::AssertionFailure() << "end slot is not empty";
        return testing::AssertionSuccess();
    }
};

enum class Op {
    Init,
    First,
    Next,
    Prev,
    Last,
    GetElement,
    SetElementX,
    AppendX,
    Delete,
    Clear,
    Count,
    GetPos,
    IsEnd,
    IsFirst,
    IsLast,
    IsEmpty,
    IsFull
};

std::string JaNein(bool b)
{
    return b ? "true" : "false";
}

// What the operation returns: "" for nothing, "null", an element's letter,
// a number, "true" or "false".
std::string Ausfuehren(PruefListe &l, Op op)
{
    switch (op) {
    case Op::Init:
        l.Init();
        return "";
    case Op::First:
        l.First();
        return "";
    case Op::Next:
        l.Next();
        return "";
    case Op::Prev:
        l.Prev();
        return "";
    case Op::Last:
        l.Last();
        return "";
    case Op::GetElement: {
        const TObjekt *e = l.GetElement();
        // The cast is unchecked and holds only because these tests put nothing but Element objects
        // into the list.
        return e ? std::string(1, static_cast<const Element *>(e)->name) : "null";
    }
    case Op::SetElementX:
        l.SetElement(Elem('X'));
        return "";
    case Op::AppendX:
        l.Append(Elem('X'));
        return "";
    case Op::Delete:
        l.Delete();
        return "";
    case Op::Clear:
        l.Clear();
        return "";
    case Op::Count:
        return std::to_string(l.Count());
    case Op::GetPos:
        return std::to_string(l.GetPos());
    case Op::IsEnd:
        return JaNein(l.IsEnd());
    case Op::IsFirst:
        return JaNein(l.IsFirst());
    case Op::IsLast:
        return JaNein(l.IsLast());
    case Op::IsEmpty:
        return JaNein(l.IsEmpty());
    case Op::IsFull:
        return JaNein(l.IsFull());
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return "?";
}

// One row of the table: the state before, the operation, and the state and result after it. The
// error flag comes last and defaults to false, so only the rows that expect a range error spell it
// out.
struct CursorFall {
    const char *name;
    const char *vorher; // elements, appended in this order
    std::int32_t cursor;
    Op op;
    const char *nachher;
    std::int32_t cursorDanach;
    const char *ergebnis;
    bool bereichsfehler = false;
};

void PrintTo(const CursorFall &f, std::ostream *os)
{
    *os << f.name;
}

// A list of A, B, C has slots 0..4: A at 1, C at 3, the end slot at 4. An
// empty list with the cursor at 1 is what deleting the only element leaves.
const CursorFall CursorFaelle[] = {
    { "Init_EmptiesAndResets", "ABC", 2, Op::Init, "", 0, "" },

    { "First_EmptyStays0", "", 0, Op::First, "", 0, "" },
    { "First_EmptyAfterDeleteStays1", "", 1, Op::First, "", 1, "" },
    { "First_FromEnd", "ABC", 4, Op::First, "ABC", 1, "" },

    { "Next_OnElement", "ABC", 1, Op::Next, "ABC", 2, "" },
    { "Next_FromLastToEnd", "ABC", 3, Op::Next, "ABC", 4, "" },
    { "Next_AtEndStays", "ABC", 4, Op::Next, "ABC", 4, "" },
    { "Next_FromSlot0Stays", "ABC", 0, Op::Next, "ABC", 0, "" },
    { "Next_EmptyStays", "", 0, Op::Next, "", 0, "" },

    { "Prev_OnElement", "ABC", 3, Op::Prev, "ABC", 2, "" },
    { "Prev_FromEnd", "ABC", 4, Op::Prev, "ABC", 3, "" },
    { "Prev_AtFirstStays", "ABC", 1, Op::Prev, "ABC", 1, "" },
    { "Prev_FromSlot0Stays", "ABC", 0, Op::Prev, "ABC", 0, "" },
    { "Prev_EmptyAfterDeleteStays", "", 1, Op::Prev, "", 1, "" },

    { "Last_FromFirst", "ABC", 1, Op::Last, "ABC", 3, "" },
    { "Last_FromEnd", "ABC", 4, Op::Last, "ABC", 3, "" },
    { "Last_Empty", "", 0, Op::Last, "", 0, "" },

    { "GetElement_First", "ABC", 1, Op::GetElement, "ABC", 1, "A" },
    { "GetElement_Middle", "ABC", 2, Op::GetElement, "ABC", 2, "B" },
    { "GetElement_Slot0IsNull", "ABC", 0, Op::GetElement, "ABC", 0, "null" },
    { "GetElement_EndIsNull", "ABC", 4, Op::GetElement, "ABC", 4, "null" },
    { "GetElement_EmptyIsNull", "", 0, Op::GetElement, "", 0, "null" },
    { "GetElement_BeyondEndSlotFails", "ABC", 5, Op::GetElement, "ABC", 5, "", true },
    { "GetElement_NegativeFails", "ABC", -1, Op::GetElement, "ABC", -1, "", true },

    { "SetElement_First", "ABC", 1, Op::SetElementX, "XBC", 1, "" },
    { "SetElement_Middle", "ABC", 2, Op::SetElementX, "AXC", 2, "" },
    { "SetElement_Last", "ABC", 3, Op::SetElementX, "ABX", 3, "" },
    { "SetElement_Slot0Fails", "ABC", 0, Op::SetElementX, "ABC", 0, "", true },
    { "SetElement_EndFails", "ABC", 4, Op::SetElementX, "ABC", 4, "", true },
    { "SetElement_EmptyFails", "", 0, Op::SetElementX, "", 0, "", true },
    { "SetElement_EmptyAfterDeleteFails", "", 1, Op::SetElementX, "", 1, "", true },

    { "Append_Empty", "", 0, Op::AppendX, "X", 1, "" },
    { "Append_EmptyAfterDelete", "", 1, Op::AppendX, "X", 1, "" },
    { "Append_CursorOnFirst", "ABC", 1, Op::AppendX, "ABCX", 4, "" },
    { "Append_CursorAtEnd", "ABC", 4, Op::AppendX, "ABCX", 4, "" },
    { "Append_CursorAtSlot0", "ABC", 0, Op::AppendX, "ABCX", 4, "" },

    { "Delete_First", "ABC", 1, Op::Delete, "BC", 1, "" },
    { "Delete_Middle", "ABC", 2, Op::Delete, "AC", 1, "" },
    { "Delete_Last", "ABC", 3, Op::Delete, "AB", 1, "" },
    { "Delete_OnlyElement", "A", 1, Op::Delete, "", 1, "" },
    { "Delete_AtEndFails", "ABC", 4, Op::Delete, "ABC", 4, "", true },
    { "Delete_AtSlot0Fails", "ABC", 0, Op::Delete, "ABC", 0, "", true },
    { "Delete_EmptyDoesNothing", "", 0, Op::Delete, "", 0, "" },
    { "Delete_EmptyAfterDeleteDoesNothing", "", 1, Op::Delete, "", 1, "" },

    { "Clear_ThreeElements", "ABC", 2, Op::Clear, "", 0, "" },
    { "Clear_EmptyLeftAlone", "", 1, Op::Clear, "", 1, "" },

    { "Count_Three", "ABC", 2, Op::Count, "ABC", 2, "3" },
    { "Count_Empty", "", 0, Op::Count, "", 0, "0" },
    { "GetPos_AtEnd", "ABC", 4, Op::GetPos, "ABC", 4, "4" },

    { "IsEnd_Slot0", "ABC", 0, Op::IsEnd, "ABC", 0, "true" },
    { "IsEnd_First", "ABC", 1, Op::IsEnd, "ABC", 1, "false" },
    { "IsEnd_Last", "ABC", 3, Op::IsEnd, "ABC", 3, "false" },
    { "IsEnd_EndSlot", "ABC", 4, Op::IsEnd, "ABC", 4, "true" },
    { "IsEnd_Empty", "", 0, Op::IsEnd, "", 0, "true" },
    { "IsEnd_EmptyAfterDelete", "", 1, Op::IsEnd, "", 1, "true" },
    { "IsEnd_BeyondEndSlotFails", "ABC", 5, Op::IsEnd, "ABC", 5, "", true },

    { "IsFirst_First", "ABC", 1, Op::IsFirst, "ABC", 1, "true" },
    { "IsFirst_Second", "ABC", 2, Op::IsFirst, "ABC", 2, "false" },
    { "IsFirst_Slot0", "ABC", 0, Op::IsFirst, "ABC", 0, "false" },
    { "IsLast_Last", "ABC", 3, Op::IsLast, "ABC", 3, "true" },
    { "IsLast_End", "ABC", 4, Op::IsLast, "ABC", 4, "false" },
    { "IsLast_EmptyAt0", "", 0, Op::IsLast, "", 0, "true" },
    { "IsEmpty_Empty", "", 0, Op::IsEmpty, "", 0, "true" },
    { "IsEmpty_Three", "ABC", 2, Op::IsEmpty, "ABC", 2, "false" },
    { "IsFull_Three", "ABC", 2, Op::IsFull, "ABC", 2, "false" },
};

class TListeCursor : public testing::TestWithParam<CursorFall>
{
};

// Runs one row. The state is compared after a range error too, so a failing operation must leave
// elements and cursor as they were.
TEST_P(TListeCursor, OperationLeavesListAndCursorAsAgreed)
{
    const CursorFall &f = GetParam();
    PruefListe l;
    for (const char *c = f.vorher; *c; ++c)
        l.Append(Elem(*c));
    // The cursor is set after filling because Append moves it to the new element.
    l.SetzeCursor(f.cursor);

    // When the operation throws, the assignment never happens and the string stays empty, which is
    // why the error rows expect "" as their result.
    std::string ergebnis;
    EXPECT_EQ(MeldungVon<EBereichsfehler>([&] { ergebnis = Ausfuehren(l, f.op); }),
        f.bereichsfehler ? Bereichsfehler : "(no error)");

    EXPECT_EQ(ergebnis, f.ergebnis);
    EXPECT_EQ(l.Inhalt(), f.nachher);
    // Each element is one letter, so the length of the expected string is also the expected count.
    EXPECT_EQ(l.Count(), static_cast<std::int32_t>(std::string(f.nachher).size()));
    EXPECT_EQ(l.GetPos(), f.cursorDanach);
    EXPECT_TRUE(l.Invarianten());
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, TListeCursor, testing::ValuesIn(CursorFaelle),
    [](const testing::TestParamInfo<CursorFall> &info) { return std::string(info.param.name); });

TEST(TListe, NewListIsEmptyWithCursorAt0)
{
    TListe l;
    EXPECT_EQ(l.Count(), 0);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_TRUE(l.IsEnd());
    EXPECT_EQ(l.GetPos(), 0);
    EXPECT_EQ(l.GetElement(), nullptr);
}

TEST(TListe, WalkYieldsElementsInOrderThenStopsPastTheLast)
{
    // The sv suffix leaves out the terminating zero. A loop over the plain literal would visit
    // that zero as well, and Elem would add an X for it.
    TListe l;
    for (char c : "ABC"sv)
        l.Append(Elem(c));
    // Append puts the cursor on the element it added, so three of them leave it at 3.
    EXPECT_EQ(l.GetPos(), 3);
    EXPECT_TRUE(l.IsLast());

    std::string gesehen;
    for (l.First(); !l.IsEnd(); l.Next())
        gesehen += static_cast<Element *>(l.GetElement())->name;
    EXPECT_EQ(gesehen, "ABC");
    EXPECT_EQ(l.GetPos(), 4);

    // Deleting every element one by one empties the list; the walk then
    // ends at once.
    l.First();
    // Needs no First inside the loop, because Delete sets the cursor back to 1: ABC becomes BC,
    // then C, then an empty list with the cursor still at 1.
    while (!l.IsEmpty())
        l.Delete();
    l.First();
    EXPECT_TRUE(l.IsEnd());
    EXPECT_EQ(l.GetElement(), nullptr);
}

// Counts destructor calls in a counter that belongs to the test, which must outlive the object.
struct Gezaehlt : TObjekt {
    explicit Gezaehlt(int &z)
        : zerstoert(z)
    {
    }
    ~Gezaehlt() override { ++zerstoert; }
    int &zerstoert;
};

TEST(TListe, FreesNoElementOnDeleteClearOrDestruction)
{
    // Declared before the owners, because locals are destroyed in reverse order and the
    // destructors still write to this counter at the end of the test.
    int zerstoert = 0;
    std::vector<std::unique_ptr<Gezaehlt>> eigentuemer;
    for (int i = 0; i < 4; ++i)
        eigentuemer.push_back(std::make_unique<Gezaehlt>(zerstoert));
    {
        // The inner block ends the list's life before the counter is checked, while the owners
        // still hold all four objects. Filling the list again after Clear gives its destructor
        // elements that it could wrongly free.
        TListe l;
        for (auto &e : eigentuemer)
            l.Append(e.get());
        l.First();
        l.Delete();
        EXPECT_EQ(l.GetElement(), eigentuemer[1].get());
        l.Clear();
        for (auto &e : eigentuemer)
            l.Append(e.get());
    }
    EXPECT_EQ(zerstoert, 0);
}

TEST(TListe, LoadAndSaveOfThePlainListTouchNothing)
{
    TempVerzeichnis verzeichnis;
    TListe l;
    l.Append(Elem('A'));
    l.Append(Elem('B'));
    // With the cursor on the first of two elements, a save or load that walked the list would show
    // as a changed position.
    l.First();

    l.SaveToFile("mit.dat");
    l.LoadFromFile("mit.dat");

    // The plain list neither creates the file on saving nor on loading, unlike TMaListe, whose
    // load creates a missing file.
    EXPECT_FALSE(std::filesystem::exists("mit.dat"));
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetPos(), 1);
}

} // namespace
