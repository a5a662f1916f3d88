#!/usr/bin/env python3
"""Writes the routing tests' fixture town as an OpenStreetMap XML extract.

A synthetic town, clearly a fixture: a grid of named streets south of a
river, a one-way street, a footpath across a block, a street closed to cars,
a trunk bypass closed to walkers and cyclists, a ferry and a bridge over the
river, and a roundabout with four exits on the north bank. Coordinates are
written with six decimals, so that a waypoint placed on a node is exactly
the point a route's shape gives back.

usage: ville_essai.py <sortie.osm> [<points.json>]
The optional JSON names the places the tests use: {"nom": [lon, lat]}.
"""
import json
import math
import sys

LAT0, LON0 = 45.0, 5.0
M_PAR_DEGRE = 111195.08023353292


def position(x, y):
    """Metres east and north of the origin, as six-decimal degrees."""
    lat = LAT0 + y / M_PAR_DEGRE
    lon = LON0 + x / (M_PAR_DEGRE * math.cos(math.radians(LAT0)))
    return round(lat, 6), round(lon, 6)


class Ville:
    def __init__(self):
        self.noeuds = {}  # (x, y) -> id
        self.voies = []

    def noeud(self, x, y):
        cle = (round(x, 3), round(y, 3))
        if cle not in self.noeuds:
            self.noeuds[cle] = len(self.noeuds) + 1
        return self.noeuds[cle]

    def voie(self, points, **etiquettes):
        self.voies.append(([self.noeud(x, y) for x, y in points], etiquettes))

    def ecrire(self, chemin):
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("<?xml version='1.0' encoding='UTF-8'?>\n")
            f.write('<osm version="0.6" generator="ville_essai.py">\n')
            for (x, y), i in sorted(self.noeuds.items(), key=lambda e: e[1]):
                lat, lon = position(x, y)
                f.write(f'  <node id="{i}" version="1" lat="{lat:.6f}" lon="{lon:.6f}"/>\n')
            for k, (noeuds, etiquettes) in enumerate(self.voies, start=1):
                f.write(f'  <way id="{k}" version="1">\n')
                for n in noeuds:
                    f.write(f'    <nd ref="{n}"/>\n')
                for cle, valeur in etiquettes.items():
                    valeur = str(valeur).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
                    f.write(f'    <tag k="{cle.replace("_", ":") if cle.startswith("oneway_") else cle}" v="{valeur}"/>\n')
                f.write("  </way>\n")
            f.write("</osm>\n")


def construire():
    v = Ville()
    xs = [0, 200, 400, 600, 800]
    ys = [0, 200, 400, 600, 800]
    noms_est_ouest = {0: "Rue de la Gare", 200: "Rue des Écoles", 400: "Rue du Marché",
                      600: "Rue de la Poste", 800: "Quai Sud"}
    noms_nord_sud = {0: "Rue Pasteur", 200: "Rue Hugo", 400: "Rue Zola", 600: "Rue Curie", 800: "Rue Jaurès"}
    for y in ys:
        etiquettes = {"highway": "residential", "name": noms_est_ouest[y]}
        if y == 400:
            etiquettes["oneway"] = "yes"  # eastbound only
        if y == 0:
            # Through the town from the west road to the east road.
            v.voie([(-600, 0)] + [(x, 0) for x in xs] + [(1400, 0)], highway="tertiary", name=noms_est_ouest[0])
            continue
        if y == 800:
            v.voie([(x, 800) for x in xs] + [(1600, 800)], highway="residential", name="Quai Sud")
            continue
        v.voie([(x, y) for x in xs], **etiquettes)
    for x in xs:
        if x == 400:
            # Closed to cars between the station and the school street.
            v.voie([(400, 0), (400, 200)], highway="residential", name="Allée des Tilleuls", motor_vehicle="no")
            v.voie([(400, y) for y in ys[1:]] + [(400, 900)], highway="residential", name="Rue Zola")
            continue
        v.voie([(x, y) for y in ys], highway="residential", name=noms_nord_sud[x])
    # A footpath across the south-west block.
    v.voie([(0, 0), (100, 100), (200, 200)], highway="footway", name="Sentier du Parc")
    # The bypass: a trunk south of the town, closed to walkers and cyclists.
    v.voie([(-600, 0), (-600, -300)], highway="tertiary", name="Bretelle Ouest")
    v.voie([(-600, -300), (400, -300), (1400, -300)], highway="trunk", name="Rocade Sud", ref="N 99",
           foot="no", bicycle="no", maxspeed="90")
    v.voie([(1400, -300), (1400, 0)], highway="tertiary", name="Bretelle Est")
    # The ferry across the river, and the bridge further east.
    v.voie([(400, 900), (400, 1200)], route="ferry", name="Bac de la Ville", motor_vehicle="yes", foot="yes")
    v.voie([(400, 1200), (400, 1450)], highway="residential", name="Route du Bac")
    v.voie([(1600, 800), (1600, 1050), (1600, 1300)], highway="residential", name="Pont Neuf", bridge="yes",
           layer="1")
    v.voie([(1600, 1300), (1600, 1500)], highway="residential", name="Montée du Pont")
    # A roundabout of radius 50 m, turning anticlockwise, with four exits.
    cx, cy, r = 400, 1500, 50
    anneau = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
              for a in (-90, -45, 0, 45, 90, 135, 180, 225, -90)]
    v.voie(anneau, highway="residential", junction="roundabout", name="Rond-point de la Mairie")
    v.voie([(450, 1500), (1000, 1500), (1600, 1500)], highway="residential", name="Avenue du Pont")
    v.voie([(400, 1550), (400, 2000)], highway="residential", name="Route du Nord")
    v.voie([(350, 1500), (-100, 1500)], highway="residential", name="Route de l'Ouest")
    # A street joined to nothing: no route reaches it.
    v.voie([(-2000, 2000), (-1800, 2000)], highway="residential", name="Impasse Isolée")
    return v


POINTS = {
    "gare_ouest": (-600, 0), "gare_est": (1400, 0),
    "pasteur_gare": (0, 0), "hugo_ecoles": (200, 200),
    "zola_gare": (400, 0), "zola_ecoles": (400, 200),
    "hugo_marche": (200, 400), "curie_marche": (600, 400),
    "zola_poste": (400, 600), "route_du_bac": (400, 1300),
    "quai_pont": (1600, 800), "montee_pont": (1600, 1400),
    "route_du_nord": (400, 1900), "jaures_quai": (800, 800),
    "pasteur_poste": (0, 600), "curie_ecoles": (600, 200),
    "impasse_isolee": (-1900, 2000), "loin": (-9000, -9000),
}


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    ville = construire()
    ville.ecrire(sys.argv[1])
    if len(sys.argv) == 3:
        points = {}
        for nom, (x, y) in POINTS.items():
            lat, lon = position(x, y)
            points[nom] = [lon, lat]
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            json.dump(points, f, indent=2, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
