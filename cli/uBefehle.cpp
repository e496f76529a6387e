/*
 * Builds the list of commands the command line offers and settles by its order which one runs when
 * several could answer the same call. NeueBefehlsliste makes a fresh list with command objects of
 * its own, while Befehle keeps one such list for the whole run and lends it out by reference. A
 * new command needs its header here and an entry before the last one.
 */
#include "uBefehle.h"

#include "uAbwesenheitenBefehl.h"
#include "uAbwesenheitenEinlesenBefehl.h"
#include "uAushangBefehl.h"
#include "uFeiertagBearbeitenBefehl.h"
#include "uFeiertageBefehl.h"
#include "uGehalteneWocheBefehl.h"
#include "uLandSetzenBefehl.h"
#include "uMitarbeiterBefehl.h"
#include "uNachweisBefehl.h"
#include "uPlanenBefehl.h"
#include "uRegelnBefehl.h"
#include "uStundenBefehl.h"
#include "uUrlaubBefehl.h"
#include "uVertraegeBefehl.h"
#include "uVertraegeEinlesenBefehl.h"
#include "uWocheHaltenBefehl.h"
#include "uZeitenBefehl.h"
#include "uZeitenBestaetigenBefehl.h"
#include "uZeitenEinlesenBefehl.h"
#include "uZeitenProtokollBefehl.h"

TBefehlsliste NeueBefehlsliste()
{
    TBefehlsliste befehle;
    befehle.push_back(std::make_unique<TRegelnBefehl>());
    befehle.push_back(std::make_unique<TFeiertageBefehl>());
    befehle.push_back(std::make_unique<TFeiertagBearbeitenBefehl>());
    befehle.push_back(std::make_unique<TMitarbeiterBefehl>());
    befehle.push_back(std::make_unique<TAbwesenheitenEinlesenBefehl>());
    befehle.push_back(std::make_unique<TAbwesenheitenBefehl>());
    befehle.push_back(std::make_unique<TUrlaubBefehl>());
    befehle.push_back(std::make_unique<TVertraegeBefehl>());
    befehle.push_back(std::make_unique<TVertraegeEinlesenBefehl>());
    befehle.push_back(std::make_unique<TStundenBefehl>());
    befehle.push_back(std::make_unique<TWocheHaltenBefehl>());
    befehle.push_back(std::make_unique<TLandSetzenBefehl>());
    befehle.push_back(std::make_unique<TAushangBefehl>());
    befehle.push_back(std::make_unique<TGehalteneWocheBefehl>());
    befehle.push_back(std::make_unique<TZeitenBefehl>());
    befehle.push_back(std::make_unique<TZeitenEinlesenBefehl>());
    befehle.push_back(std::make_unique<TZeitenBestaetigenBefehl>());
    befehle.push_back(std::make_unique<TZeitenProtokollBefehl>());
    befehle.push_back(std::make_unique<TNachweisBefehl>());
    // Plans the current week when no other is chosen: it stays last.
    befehle.push_back(std::make_unique<TPlanenBefehl>());
    // The entries are unique_ptrs, so the list can be moved but not copied; returning the local
    // hands the commands over to the caller.
    return befehle;
}

const TBefehlsliste &Befehle()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold on to it.
    static const TBefehlsliste befehle = NeueBefehlsliste();
    return befehle;
}
