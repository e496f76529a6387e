#pragma once

#include "uMitarbeiter.h"

#include <cstddef>
#include <memory>
#include <vector>

// Owns every employee created during a run. Lists only refer to employees, so
// an employee deleted from the staff list stays valid (the window may still
// show it) until the store goes, which is when the staff list's owner goes.
class TMaLager
{
public:
    TMitarbeiter &Neu()
    {
        Mitarbeiter.push_back(std::make_unique<TMitarbeiter>());
        return *Mitarbeiter.back();
    }

    std::size_t Anzahl() const { return Mitarbeiter.size(); }

private:
    std::vector<std::unique_ptr<TMitarbeiter>> Mitarbeiter;
};
