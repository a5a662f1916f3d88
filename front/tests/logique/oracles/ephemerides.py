#!/usr/bin/env python3
"""Sun and moon times from python3-ephem, the independent oracle of the
page's low-precision formulas. Reads a JSON list of cases {lat, lon, debut_ms,
minuit_ms, instant_ms} on standard input; prints for each the sun's rise and set and the
end of dusk after debut_ms (centre at -0:50 and -6 degrees, no refraction),
the moon's rise and set within 24 hours of minuit_ms (upper limb, standard
refraction) and its lit fraction at instant_ms, all times in ms or null."""

import datetime
import json
import sys

import ephem


def date_ephem(ms):
    return ephem.Date(datetime.datetime.fromtimestamp(ms / 1000, datetime.timezone.utc).replace(tzinfo=None))


def en_ms(d):
    return ephem.Date(d).datetime().replace(tzinfo=datetime.timezone.utc).timestamp() * 1000


def evenement(observateur, astre, debut, fin, sens, **options):
    try:
        d = (observateur.next_rising if sens == "lever" else observateur.next_setting)(astre, start=debut, **options)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    ms = en_ms(d)
    return ms if ms < fin else None


def cas(c):
    debut = date_ephem(c["debut_ms"])
    fin = c["debut_ms"] + 86_400_000
    soleil = ephem.Observer()
    soleil.lat, soleil.lon = str(c["lat"]), str(c["lon"])
    soleil.pressure = 0
    soleil.horizon = "-0:50"
    s = ephem.Sun()
    lever = evenement(soleil, s, debut, fin, "lever", use_center=True)
    coucher = evenement(soleil, s, debut, fin, "coucher", use_center=True)
    soleil.horizon = "-6"
    nuit = evenement(soleil, s, debut, fin, "coucher", use_center=True)
    lune = ephem.Observer()
    lune.lat, lune.lon = str(c["lat"]), str(c["lon"])
    m = ephem.Moon()
    minuit = date_ephem(c["minuit_ms"])
    fin_jour = c["minuit_ms"] + 86_400_000
    lever_lune = evenement(lune, m, minuit, fin_jour, "lever")
    coucher_lune = evenement(lune, m, minuit, fin_jour, "coucher")
    m.compute(date_ephem(c["instant_ms"]))
    return {"lever": lever, "coucher": coucher, "nuit": nuit, "lever_lune": lever_lune,
            "coucher_lune": coucher_lune, "fraction": m.moon_phase}


print(json.dumps([cas(c) for c in json.load(sys.stdin)]))
