#pragma once

#include "uKurzText.h"
#include "uPool.h"
#include "uTagesPool.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A staffed block of a shift: its index from the shift's first block (0 for
// Beginn), who holds it, and whether it is pinned, that is, kept when the
// week is planned again.
struct TBlockEintrag {
    std::int32_t index = 0;
    TMitarbeiter *m = nullptr;
    bool fest = false;

    bool operator==(const TBlockEintrag &) const = default;
};

// One shift of one workplace on one day: blocks Beginn..Ende, early (Art 0)
// or late (any other Art), and its staffing, one entry per staffed block.
class TSchicht : public TObjekt
{
public:
    TSchicht(std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art);

    virtual bool ErsetzeEintrag(TMitarbeiter *m, std::int32_t p);
    virtual void Leeren();
    virtual void EntferneEintrag(std::int32_t p);
    virtual void SetBeginn(std::int32_t wert);
    virtual void SetEnde(std::int32_t wert);
    virtual void SetName(std::string_view wert);
    // Staffs the shift from the day pool: one employee for the whole shift if
    // anyone can take it, else split among several. Every staffed block is
    // credited as half an hour. True when every block was staffed. Nobody is
    // given a block at a time he already works in another shift of the day;
    // a shift staffed on its own this way knows of no other shift.
    virtual bool Besetzen(int tag, TPool &pool, TMaListe &staff);
    // The same on a day pool taken over for the whole day; the day staffs its
    // shifts this way, so that what one shift learnt about the pool, and the
    // blocks given so far, serve the next.
    // behalten: every staffed block stays and only the open ones are
    // staffed; otherwise only the pinned blocks stay. Either way the open
    // blocks are staffed in block order as if they were the whole shift.
    bool Besetzen(int tag, TTagesPool &pool, bool behalten = false);
    virtual TPool &GetBesetzung();
    virtual const TPool &GetBesetzung() const;
    virtual std::int32_t GetBeginn() const;
    virtual std::int32_t GetEnde() const;
    virtual std::string GetName() const;
    virtual std::int32_t GetArt() const;
    virtual std::int32_t GetDauer() const;
    // 29 bytes: Beginn, Ende, Name.
    virtual void SaveToStream(std::ostream &aus) const;
    virtual void LoadFromStream(std::istream &ein);

    bool Geeignet(const TMitarbeiter &m, int tag) const;
    // The workplace kind: the name up to its first blank.
    std::string ArtVonName() const;

    // The blocks by index. GetBesetzung lists the staffed ones in block
    // order; these say which block each entry is in and whether it is
    // pinned. A staffing list changed from outside is taken as blocks from
    // the first on, none pinned.
    std::vector<TBlockEintrag> GetBloecke() const;
    // Replaces the whole staffing; entries need not be sorted, one per index.
    void SetBloecke(std::vector<TBlockEintrag> bloecke);
    TMitarbeiter *GetBlock(std::int32_t index) const;
    bool IstFest(std::int32_t index) const;
    // Puts m into the block (null opens it); an open block is never pinned.
    void SetBlock(std::int32_t index, TMitarbeiter *m, bool fest);
    // Opens every block that is not pinned.
    void LoeseUnfeste();

private:
    class Besetzer;

    bool Geeignet(const TMitarbeiter &m, int tag, std::string_view art) const;
    // Lage follows the staffing list again if that was changed from outside.
    void Abgleichen() const;

    std::int32_t Beginn;
    std::int32_t Ende;
    std::int32_t Art;
    TKurzText<20> Name;
    TPool Besetzung;
    // Per entry of Besetzung: its block index and pin.
    struct TLage {
        std::int32_t index;
        bool fest;
    };
    mutable std::vector<TLage> Lage;
};
