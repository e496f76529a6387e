// A personnel number held twice is named with the employees who hold it.

#include "uPersonalnummern.h"

#include "StaffTestHilfen.h"

#include <gtest/gtest.h>

namespace
{

// Appends through NeuerMitarbeiter and sets the number afterwards, with no check, so a test can
// create duplicates at will. The reference returned is the list's own element.
TMitarbeiter &Mit(TMaListe &liste, std::string_view nachname, std::string_view vorname, int nr)
{
    TMitarbeiter &m = NeuerMitarbeiter(liste, nachname, vorname);
    m.SetPersNr(nr);
    return m;
}

TEST(Personalnummern, EindeutigeListeHatKeinenBefund)
{
    TMaListe liste;
    // An empty list has no finding either.
    EXPECT_EQ(DoppeltePersonalnummern(liste), "");
    Mit(liste, "Meier", "Hans", 101);
    Mit(liste, "Schulz", "Eva", 102);
    EXPECT_EQ(DoppeltePersonalnummern(liste), "");
}

TEST(Personalnummern, NenntDieNummerUndAlleDieSieHaben)
{
    TMaListe liste;
    Mit(liste, "Meier", "Hans", 101);
    Mit(liste, "Schulz", "Eva", 102);
    Mit(liste, "M\xFCller", "Udo", 101);
    // The name was stored as a Windows-1252 byte, but the message gives it in UTF-8.
    EXPECT_EQ(DoppeltePersonalnummern(liste),
        "Die Personalnummer 101 ist doppelt vergeben: Meier, Hans und Müller, Udo");
    Mit(liste, "Braun", "Ida", 102);
    Mit(liste, "Kern", "Jo", 101);
    // With more than one number the wording changes: the holders move into brackets behind each
    // number, separated by semicolons, with "und" before the last.
    EXPECT_EQ(DoppeltePersonalnummern(liste),
        "Die Personalnummern 101 (Meier, Hans; Müller, Udo und Kern, Jo), 102 (Schulz, Eva und "
        "Braun, Ida) sind doppelt vergeben");
}

TEST(Personalnummern, EineListeZweimalGeladenNenntDieErstenSechs)
{
    TMaListe liste;
    // Eight numbers, each held once in the list; passing the list as both arguments makes every
    // one a duplicate. Six are spelled out and the other two only counted.
    for (int nr = 1; nr <= 8; ++nr)
        Mit(liste, "N" + std::to_string(nr), "V", nr);
    EXPECT_EQ(DoppeltePersonalnummern(liste, liste),
        "Die Personalnummern 1 (N1, V und N1, V), 2 (N2, V und N2, V), 3 (N3, V und N3, V), "
        "4 (N4, V und N4, V), 5 (N5, V und N5, V), 6 (N6, V und N6, V) und 2 weitere sind "
        "doppelt vergeben");
}

TEST(Personalnummern, DazuGeladeneWerdenMitDerListeVerglichen)
{
    TMaListe liste;
    Mit(liste, "Meier", "Hans", 101);
    TMaListe datei;
    Mit(datei, "Schulz", "Eva", 102);
    // Neither list has a duplicate of its own, so the later finding for 101 can come only from
    // comparing the two. The holder from the first list is named first.
    EXPECT_EQ(DoppeltePersonalnummern(liste, datei), "");
    Mit(datei, "Kern", "Jo", 101);
    EXPECT_EQ(DoppeltePersonalnummern(liste, datei),
        "Die Personalnummer 101 ist doppelt vergeben: Meier, Hans und Kern, Jo");
}

TEST(Personalnummern, VergebenNenntDenAnderenNichtDenSelben)
{
    TMaListe liste;
    // The reference is kept because the check is told whom to leave out by the address of the
    // employee, not by name or number.
    TMitarbeiter &meier = Mit(liste, "Meier", "Hans", 101);
    Mit(liste, "Schulz", "Eva", 102);
    EXPECT_EQ(PersonalnummerVergeben(liste, 103), "");
    EXPECT_EQ(PersonalnummerVergeben(liste, 101), "Die Personalnummer 101 hat schon Meier, Hans.");
    // Meier himself keeping his number is no clash; taking Schulz's is.
    EXPECT_EQ(PersonalnummerVergeben(liste, 101, &meier), "");
    EXPECT_EQ(PersonalnummerVergeben(liste, 102, &meier),
        "Die Personalnummer 102 hat schon Schulz, Eva.");
}

} // namespace
