#!/usr/bin/env python3
"""Writes a grid town as an OpenStreetMap XML extract, for the routing
benchmark and the oracle's random pairs: n x n junctions 100 m apart, each
street one way from one edge of the grid to the other. Every tenth street is
a primary road, every other fifth a secondary one, the rest residential; one
street in five is one-way (alternately in each direction) and one in
thirty-seven is closed to cars.

usage: grille_essai.py <n> <sortie.osm>
"""
import math
import sys

LAT0, LON0 = 46.0, 4.0
M_PAR_DEGRE = 111195.08023353292
PAS = 100.0


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    n = int(sys.argv[1])
    kx = M_PAR_DEGRE * math.cos(math.radians(LAT0))
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("<?xml version='1.0' encoding='UTF-8'?>\n<osm version=\"0.6\" generator=\"grille_essai.py\">\n")
        for j in range(n):
            lat = round(LAT0 + j * PAS / M_PAR_DEGRE, 6)
            for i in range(n):
                lon = round(LON0 + i * PAS / kx, 6)
                f.write(f'  <node id="{j * n + i + 1}" version="1" lat="{lat:.6f}" lon="{lon:.6f}"/>\n')
        voie = 0
        for sens in ("est", "nord"):
            for k in range(n):
                voie += 1
                f.write(f'  <way id="{voie}" version="1">\n')
                for m in range(n):
                    i, j = (m, k) if sens == "est" else (k, m)
                    f.write(f'    <nd ref="{j * n + i + 1}"/>\n')
                classe = "primary" if k % 10 == 0 else "secondary" if k % 5 == 0 else "residential"
                f.write(f'    <tag k="highway" v="{classe}"/>\n')
                f.write(f'    <tag k="name" v="{"Rue" if sens == "est" else "Avenue"} {k + 1}"/>\n')
                if k % 5 == 2:
                    f.write(f'    <tag k="oneway" v="{"yes" if (k // 5) % 2 == 0 else "-1"}"/>\n')
                if k % 37 == 18:
                    f.write('    <tag k="motor_vehicle" v="no"/>\n')
                f.write("  </way>\n")
        f.write("</osm>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
