/*
 * Looks up the options given by their first name, and supplies the empty defaults for commands
 * that add nothing.
 */
#include "uBefehl.h"

#include "uArgumente.h"

bool TAuftrag::Hat(const std::string &option) const
{
    return gegeben.count(option) > 0;
}

const std::vector<std::string> &TAuftrag::Werte(const std::string &option) const
{
    // Static, so that the returned reference outlives the call; front() on it needs Hat first.
    static const std::vector<std::string> keine;
    const auto it = gegeben.find(option);
    return it == gegeben.end() ? keine : it->second;
}

std::vector<TOption> TBefehl::Optionen() const
{
    return {};
}

std::string TBefehl::Widerspruch(const TAuftrag &) const
{
    return {};
}

std::string TBefehl::Aufruf() const
{
    return {};
}

std::string TBefehl::Hilfe() const
{
    return {};
}
