#!/usr/bin/env python3
"""The routing program's shortest routes against Routino's, an engine no one
here wrote, on the same extracts: the fixture town's table of pairs and 100
random pairs of the benchmark's grid town, on foot and by car, every pair on
nodes so that both engines start and end on the same points. The lengths must
agree within 1 %. The shapes decode with our own Python decoder to points
that start and end on the pairs' nodes, and encode back to the same text.

usage: oracle_routino.py <build folder> [<grid size>]
"""
import json
import os
import random
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "donnees"))
import polyline  # noqa: E402

CLASSES = ["motorway", "trunk", "primary", "secondary", "tertiary", "unclassified", "residential", "service",
           "track", "cycleway", "path", "steps", "ferry"]
PROPRIETES = ["paved", "multilane", "bridge", "tunnel", "footroute", "bicycleroute"]
PAIRES_VILLE = [
    ("pasteur_gare", "hugo_ecoles"), ("pasteur_gare", "route_du_nord"), ("gare_ouest", "gare_est"),
    ("curie_marche", "hugo_marche"), ("zola_gare", "zola_ecoles"), ("quai_pont", "montee_pont"),
    ("zola_poste", "route_du_bac"), ("pasteur_poste", "curie_ecoles"), ("jaures_quai", "route_du_nord"),
    ("hugo_marche", "gare_est"),
]


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Service:
    def __init__(self, programme, tuiles, dossier):
        self.port = port_libre()
        conf = os.path.join(dossier, "configuration.json")
        with open(conf, "w") as f:
            json.dump({"mjolnir": {"tile_dir": tuiles},
                       "httpd": {"service": {"listen": f"tcp://127.0.0.1:{self.port}"}}}, f)
        self.p = subprocess.Popen([programme, conf, "2"], stdout=subprocess.PIPE, text=True)
        for ligne in self.p.stdout:
            if "listening" in ligne:
                break
        else:
            raise RuntimeError("le service n'a pas démarré")

    def route(self, a, b, costing):
        corps = {"locations": [{"lon": a[0], "lat": a[1]}, {"lon": b[0], "lat": b[1]}], "costing": costing,
                 "costing_options": {costing: {"shortest": True}}, "exclude_polygons": [], "units": "kilometers"}
        r = urllib.request.Request(f"http://127.0.0.1:{self.port}/route", json.dumps(corps).encode(),
                                   {"Content-Type": "application/json"})
        try:
            return json.load(urllib.request.urlopen(r, timeout=30))
        except urllib.error.HTTPError as e:
            return {"error": json.load(e)["error"]}

    def fermer(self):
        self.p.terminate()
        self.p.wait(timeout=10)


def routino(dossier, a, b, transport):
    commande = ["routino-router", f"--dir={dossier}", "--shortest", f"--transport={transport}",
                "--profiles=/usr/share/routino/profiles.xml", "--translations=/usr/share/routino/translations.xml",
                "--output-text-all", "--output-stdout", "--quiet",
                f"--lon1={a[0]}", f"--lat1={a[1]}", f"--lon2={b[0]}", f"--lat2={b[1]}"]
    commande += [f"--highway-{h}=100" for h in CLASSES] + [f"--property-{p}=50" for p in PROPRIETES]
    sortie = subprocess.run(commande, capture_output=True, text=True)
    if sortie.returncode != 0:
        return None
    total = 0.0
    for ligne in sortie.stdout.splitlines():
        if ligne.startswith("#") or not ligne.strip():
            continue
        champs = ligne.split("\t")
        total += float(champs[4])
    return total


def preparer(programme, extrait, dossier):
    tuiles = os.path.join(dossier, "reseau", "tuiles")
    subprocess.run([programme, "construire", extrait, tuiles], check=True, stdout=subprocess.DEVNULL)
    base = os.path.join(dossier, "routino")
    os.makedirs(base)
    subprocess.run(["planetsplitter", f"--dir={base}", "--prune-none", "--tagging=/usr/share/routino/tagging.xml",
                    extrait], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return tuiles, base


def comparer(service, base, paires, echecs, nom):
    for a, b, etiquette in paires:
        for costing, transport in (("pedestrian", "foot"), ("auto", "motorcar")):
            reponse = service.route(a, b, costing)
            attendu = routino(base, a, b, transport)
            quoi = f"{nom} {etiquette} {costing}"
            if attendu is None:
                if "trip" in reponse:
                    echecs.append(f"{quoi}: Routino finds no route, we do")
                continue
            if "trip" not in reponse:
                echecs.append(f"{quoi}: {reponse}")
                continue
            longueur = reponse["trip"]["summary"]["length"]
            if abs(longueur - attendu) > 0.01 * attendu + 0.0015:
                echecs.append(f"{quoi}: {longueur:.4f} km against Routino's {attendu:.4f} km")
            forme = reponse["trip"]["legs"][0]["shape"]
            points = polyline.decoder(forme)
            if points[0] != (a[1], a[0]) or points[-1] != (b[1], b[0]):
                echecs.append(f"{quoi}: the shape runs {points[0]} → {points[-1]}")
            if polyline.encoder(points) != forme:
                echecs.append(f"{quoi}: the shape does not encode back to itself")


def main():
    build = sys.argv[1]
    taille = int(sys.argv[2]) if len(sys.argv) > 2 else 320
    programme = os.path.join(build, "tembra_itineraires")
    echecs = []
    with tempfile.TemporaryDirectory() as d:
        ville = os.path.join(d, "ville")
        os.makedirs(ville)
        extrait = os.path.join(ville, "ville.osm")
        points_json = os.path.join(ville, "points.json")
        subprocess.run([sys.executable, os.path.join(ICI, "donnees", "ville_essai.py"), extrait, points_json],
                       check=True)
        points = json.load(open(points_json))
        tuiles, base = preparer(programme, extrait, ville)
        service = Service(programme, tuiles, ville)
        try:
            comparer(service, base, [(points[a], points[b], f"{a} → {b}") for a, b in PAIRES_VILLE], echecs, "ville")
        finally:
            service.fermer()

        grille = os.path.join(d, "grille")
        os.makedirs(grille)
        extrait = os.path.join(grille, "grille.osm")
        subprocess.run([sys.executable, os.path.join(ICI, "donnees", "grille_essai.py"), str(taille), extrait],
                       check=True)
        # Nodes of streets open to cars, so that both engines snap a pair
        # onto the same nodes (the grid's rule: one street in 37 is closed).
        noeuds = []
        with open(extrait) as f:
            for ligne in f:
                if ligne.startswith("  <node"):
                    numero = int(ligne.split('id="')[1].split('"')[0]) - 1
                    i, j = numero % taille, numero // taille
                    if i % 37 == 18 or j % 37 == 18:
                        continue
                    lat = float(ligne.split('lat="')[1].split('"')[0])
                    lon = float(ligne.split('lon="')[1].split('"')[0])
                    noeuds.append((lon, lat))
        tuiles, base = preparer(programme, extrait, grille)
        hasard = random.Random(20261229)
        paires = []
        for k in range(100):
            a, b = hasard.sample(noeuds, 2)
            paires.append((a, b, f"paire {k}"))
        service = Service(programme, tuiles, grille)
        try:
            comparer(service, base, paires, echecs, "grille")
        finally:
            service.fermer()
    for e in echecs:
        print(e)
    total = len(PAIRES_VILLE) * 2 + 200
    print(f"{total - len(echecs)} passed, {len(echecs)} failed")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
