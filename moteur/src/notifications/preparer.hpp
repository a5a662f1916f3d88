#pragma once
// The notification domain prepares many one-off statements; this binds one
// to a name, or returns its failure from the enclosing function.

#include "base/sql.hpp"
#include "erreur.hpp"

// A prepared statement bound to `nom`, or the failure returned.
#define KAVELO_PREPARER(nom, expr)                                  \
  auto nom##_prepare = (expr);                                      \
  if (!nom##_prepare) return echec(std::move(nom##_prepare.error())); \
  Requete& nom = *nom##_prepare

