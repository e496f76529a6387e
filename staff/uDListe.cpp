/*
 * Keeps the elements in a vector with an empty slot at either end, so that the cursor can stand
 * before the first or behind the last element and still read a valid slot. Moving, reading and
 * deleting work on the one shared cursor, so a walk changes what GetElement and Delete refer to. A
 * walk starts with First and calls Next until IsEnd.
 */
#include "uDListe.h"

#include "uFehler.h"

#include <limits>
#include <utility>

TListe::TListe()
{
    Init();
}

void TListe::Init()
{
    Elemente.assign(2, nullptr);
    Anzahl = 0;
    Position = 0;
}

void TListe::First()
{
    if (!IsEmpty())
        Position = 1;
}

void TListe::Next()
{
    // Slot 0 is empty as well, so Next does not leave position 0; First has to be called before a
    // walk.
    if (!IsEnd())
        Position = Erhoehe(Position);
}

void TListe::Prev()
{
    // From position 0 there is nowhere to go back to.
    if (!IsEmpty() && !IsFirst() && Position > 0)
        Position = Vermindere(Position);
}

void TListe::Last()
{
    Position = Anzahl;
}

TObjekt *TListe::Slot(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Elemente.size())
        throw EBereichsfehler();
    return Elemente[static_cast<std::size_t>(index)];
}

TObjekt *TListe::GetElement() const
{
    return Slot(Position);
}

void TListe::SetElement(TObjekt *element)
{
    // Storing into slot 0 or the end slot would break the list's invariants.
    if (!AufElement())
        throw EBereichsfehler();
    Elemente[static_cast<std::size_t>(Position)] = element;
}

void TListe::Append(TObjekt *element)
{
    // The new element takes the empty end slot and the cursor moves onto it.
    const std::int32_t neueAnzahl = Erhoehe(Anzahl);
    // Adding the new end slot first frees the old one: with two elements the vector grows from 4
    // to 5 slots and the element goes into slot 3.
    Elemente.push_back(nullptr);
    Elemente[static_cast<std::size_t>(neueAnzahl)] = element;
    Anzahl = neueAnzahl;
    Position = neueAnzahl;
}

void TListe::Reservieren(std::size_t weitere)
{
    Elemente.reserve(Elemente.size() + weitere);
}

void TListe::Uebernehmen(std::vector<TObjekt *> slots, std::int32_t position)
{
    if (slots.size() < 2 || slots.front() != nullptr || slots.back() != nullptr)
        throw EBereichsfehler();
    const auto anzahl = static_cast<std::int64_t>(slots.size()) - 2;
    if (anzahl > std::numeric_limits<std::int32_t>::max())
        throw EUeberlauf();
    Elemente = std::move(slots);
    Anzahl = static_cast<std::int32_t>(anzahl);
    Position = position;
}

void TListe::Delete()
{
    if (IsEmpty())
        return;
    if (!AufElement())
        throw EBereichsfehler();
    // The slots behind move down by one. After the last remaining element is deleted, First does
    // nothing and the cursor stays at 1, now the end slot.
    Elemente.erase(Elemente.begin() + Position);
    Anzahl = Vermindere(Anzahl);
    First();
}

void TListe::Clear()
{
    if (!IsEmpty())
        Init();
}

std::int32_t TListe::Count() const
{
    return Anzahl;
}

std::int32_t TListe::GetPos() const
{
    return Position;
}

bool TListe::IsEnd() const
{
    return Slot(Position) == nullptr;
}

bool TListe::IsFirst() const
{
    return Position == 1;
}

bool TListe::IsLast() const
{
    return Position == Anzahl;
}

bool TListe::IsEmpty() const
{
    return Anzahl == 0;
}

bool TListe::IsFull() const
{
    return false;
}

void TListe::LoadFromFile(const std::string &) { }

void TListe::SaveToFile(const std::string &) { }
