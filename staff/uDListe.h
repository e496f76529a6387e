#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Everything a list can hold derives from this.
class TObjekt
{
public:
    virtual ~TObjekt() = default;
};

// An ordered list of references with one built-in cursor.
//
// Slot 0 and slot Anzahl+1 are always empty; the elements sit in slots
// 1..Anzahl. The cursor (Position) is 0 after Init, 1..Anzahl on an element
// and Anzahl+1 past the last one. The list never owns or frees its elements.
class TListe
{
public:
    TListe();
    virtual ~TListe() = default;

    TListe(const TListe &) = delete;
    TListe &operator=(const TListe &) = delete;

    virtual void Init();
    virtual void First();
    virtual void Next();
    virtual void Prev();
    virtual void Last();
    virtual TObjekt *GetElement() const;
    virtual void SetElement(TObjekt *element);
    virtual void Append(TObjekt *element);
    virtual void Delete();
    virtual void Clear();
    virtual std::int32_t Count() const;
    virtual std::int32_t GetPos() const;
    virtual bool IsEnd() const;
    virtual bool IsFirst() const;
    virtual bool IsLast() const;
    virtual bool IsEmpty() const;
    virtual bool IsFull() const;
    virtual void LoadFromFile(const std::string &name);
    virtual void SaveToFile(const std::string &name);

protected:
    // Range-checked slot access: a cursor outside 0..Anzahl+1 is a range error.
    TObjekt *Slot(std::int32_t index) const;
    bool AufElement() const { return Position >= 1 && Position <= Anzahl; }
    // Room for `weitere` appends without moving the slots again.
    void Reservieren(std::size_t weitere);
    // Takes finished slots in one step, for a list built elsewhere: slot 0
    // and the last slot empty, the elements between them, and the cursor at
    // position. Slots without their two empty ends are a range error.
    void Uebernehmen(std::vector<TObjekt *> slots, std::int32_t position);

    std::vector<TObjekt *> Elemente;
    std::int32_t Anzahl = 0;
    std::int32_t Position = 0;
};
