/*
 * Copies the catalogue of the current link config, so a later reload does not change this object.
 */
#include "links/GameURL.h"

#include "links/LinkConfig.h"

GameURL::GameURL() : gamesurls(links::config().catalogue) {}
