#!/usr/bin/env python3
"""Tests of scripts/sqlite_en_cache.py with the real C compiler.

    sqlite_en_cache_test.py [C compiler]

Each case lays out small "clones" (an amalgamation folder and a build
folder), compiles through the launcher as the build does, and links the
object into a program whose output says which source and flags made it.
"""
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
LANCEUR = os.path.join(ICI, "..", "sqlite_en_cache.py")
COMPILATEUR = sys.argv.pop(1) if len(sys.argv) > 1 else "cc"

SOURCE = """#include "sqlite3.h"
#ifndef VALEUR
#define VALEUR 1
#endif
int valeur(void) { return VALEUR * FACTEUR; }
"""
ENTETE = "#define FACTEUR 10\n"
PROGRAMME = '#include <stdio.h>\nint valeur(void);\nint main(void) { printf("%d", valeur()); return 0; }\n'


class Depot(unittest.TestCase):
    def setUp(self):
        self.racine = tempfile.mkdtemp(prefix="sqlite-en-cache-")
        self.depot = os.path.join(self.racine, "depot")
        # A launcher in front of the compiler, as ccache is: it counts the compiles.
        self.journal = os.path.join(self.racine, "compilations")
        self.compteur = os.path.join(self.racine, "compteur.sh")
        with open(self.compteur, "w") as f:
            f.write(f'#!/bin/sh\necho x >> "{self.journal}"\nexec "$@"\n')
        os.chmod(self.compteur, 0o755)
        self.principal = os.path.join(self.racine, "principal.c")
        with open(self.principal, "w") as f:
            f.write(PROGRAMME)

    def tearDown(self):
        subprocess.run(["rm", "-rf", self.racine], check=True)

    def clone(self, nom, source=SOURCE, entete=ENTETE):
        dossier = os.path.join(self.racine, nom)
        os.makedirs(os.path.join(dossier, "amalgame"))
        os.makedirs(os.path.join(dossier, "build", "obj"))
        with open(os.path.join(dossier, "amalgame", "sqlite3.c"), "w") as f:
            f.write(source)
        with open(os.path.join(dossier, "amalgame", "sqlite3.h"), "w") as f:
            f.write(entete)
        return dossier

    def compiler(self, clone, options=(), depot=None, entetes=None):
        """Runs the build's command for the clone; returns the launcher's process."""
        amalgame = os.path.join(clone, "amalgame")
        commande = [sys.executable, LANCEUR, depot or self.depot, self.compteur, "--",
                    COMPILATEUR, *options, "-isystem", entetes or amalgame, "-O1", "-g1",
                    "-MD", "-MT", "obj/sqlite3.c.o", "-MF", "obj/sqlite3.c.o.d",
                    "-o", "obj/sqlite3.c.o", "-c", os.path.join(amalgame, "sqlite3.c")]
        return subprocess.Popen(commande, cwd=os.path.join(clone, "build"),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def construire(self, clone, options=(), depot=None, entetes=None):
        p = self.compiler(clone, options, depot, entetes)
        sortie, erreurs = p.communicate()
        self.assertEqual(p.returncode, 0, erreurs)
        return erreurs

    def resultat(self, clone):
        """What the program linked with the clone's object prints."""
        programme = os.path.join(clone, "programme")
        subprocess.run([COMPILATEUR, self.principal, os.path.join(clone, "build", "obj", "sqlite3.c.o"),
                        "-o", programme], check=True)
        return subprocess.run([programme], capture_output=True, text=True, check=True).stdout

    def compilations(self):
        if not os.path.exists(self.journal):
            return 0
        with open(self.journal) as f:
            return len(f.readlines())

    def entrees(self):
        return sorted(n for n in os.listdir(self.depot) if not n.startswith("."))

    def objet(self, clone):
        with open(os.path.join(clone, "build", "obj", "sqlite3.c.o"), "rb") as f:
            return f.read()

    def test_un_autre_clone_reprend_l_objet_sans_compiler(self):
        a, b = self.clone("a"), self.clone("b")
        self.construire(a)
        self.assertEqual(self.compilations(), 1)
        self.assertEqual(len(self.entrees()), 1)
        self.construire(b)
        self.assertEqual(self.compilations(), 1)
        self.assertEqual(self.objet(b), self.objet(a))
        self.assertEqual(self.resultat(b), "10")
        # The build reads the dependency file after each compile.
        with open(os.path.join(b, "build", "obj", "sqlite3.c.o.d")) as f:
            self.assertEqual(f.read(), f"obj/sqlite3.c.o: {os.path.join(b, 'amalgame', 'sqlite3.c')}\n")

    def test_des_entetes_hors_des_deux_dossiers_ne_changent_la_cle_que_par_leur_texte(self):
        # The fuzz tree compiles its own copy of the amalgamation against the
        # headers of the main tree's folder, outside its own build folder.
        def arbre(nom, entete=ENTETE):
            clone = self.clone(nom)
            os.remove(os.path.join(clone, "amalgame", "sqlite3.h"))
            entetes = os.path.join(self.racine, nom + "-principal", "amalgame")
            os.makedirs(entetes)
            with open(os.path.join(entetes, "sqlite3.h"), "w") as f:
                f.write(entete)
            return clone, entetes

        a, b, c = arbre("a"), arbre("b"), arbre("c", "#define FACTEUR 7\n")
        self.construire(a[0], entetes=a[1])
        self.construire(b[0], entetes=b[1])
        self.assertEqual(self.compilations(), 1)
        self.assertEqual(self.objet(b[0]), self.objet(a[0]))
        self.construire(c[0], entetes=c[1])
        self.assertEqual(self.compilations(), 2)
        self.assertEqual(self.resultat(c[0]), "7")

    def test_une_entree_change_la_cle(self):
        cas = [
            ("a define", {"options": ["-DVALEUR=3"]}, "30"),
            ("an optimisation level", {"options": ["-O2"]}, "10"),
            ("a sanitizer", {"options": ["-fsanitize=address"]}, None),
            ("the amalgamation", {"source": SOURCE.replace("VALEUR * FACTEUR", "VALEUR * FACTEUR + 4")}, "14"),
            ("a header of its folder", {"entete": "#define FACTEUR 7\n"}, "7"),
        ]
        self.construire(self.clone("base"))
        for i, (quoi, changement, attendu) in enumerate(cas):
            with self.subTest(quoi):
                clone = self.clone(f"variante{i}", changement.get("source", SOURCE),
                                   changement.get("entete", ENTETE))
                avant = self.compilations()
                self.construire(clone, changement.get("options", ()))
                self.assertEqual(self.compilations(), avant + 1)
                self.assertEqual(len(self.entrees()), i + 2)
                if attendu:
                    self.assertEqual(self.resultat(clone), attendu)
                # The same inputs again, from another clone: taken from the depot.
                autre = self.clone(f"reprise{i}", changement.get("source", SOURCE),
                                   changement.get("entete", ENTETE))
                self.construire(autre, changement.get("options", ()))
                self.assertEqual(self.compilations(), avant + 1)
                self.assertEqual(self.objet(autre), self.objet(clone))

    def test_une_entree_abimee_n_est_pas_prise(self):
        def tronquer(entree):
            with open(os.path.join(entree, "objet.o"), "r+b") as f:
                f.truncate(100)

        def changer_un_octet(entree):
            with open(os.path.join(entree, "objet.o"), "r+b") as f:
                f.seek(200)
                octet = f.read(1)
                f.seek(200)
                f.write(bytes([octet[0] ^ 0xFF]))

        def vider(entree):
            open(os.path.join(entree, "objet.o"), "w").close()

        def sans_empreinte(entree):
            os.remove(os.path.join(entree, "empreinte"))

        def sans_objet(entree):
            os.remove(os.path.join(entree, "objet.o"))

        bon = self.clone("bon")
        self.construire(bon)
        for abimer in (tronquer, changer_un_octet, vider, sans_empreinte, sans_objet):
            with self.subTest(abimer.__name__):
                (entree,) = self.entrees()
                abimer(os.path.join(self.depot, entree))
                clone = self.clone(f"apres_{abimer.__name__}")
                avant = self.compilations()
                self.construire(clone)
                self.assertEqual(self.compilations(), avant + 1)
                self.assertEqual(self.resultat(clone), "10")
                # The entry is whole again: the next clone takes it.
                suivant = self.clone(f"suivant_{abimer.__name__}")
                self.construire(suivant)
                self.assertEqual(self.compilations(), avant + 1)
                self.assertEqual(self.objet(suivant), self.objet(clone))

    def test_des_builds_simultanes_laissent_une_entree_entiere(self):
        clones = [self.clone(f"c{i}") for i in range(6)]
        processus = [self.compiler(c) for c in clones]
        for p in processus:
            _, erreurs = p.communicate()
            self.assertEqual(p.returncode, 0, erreurs)
        self.assertEqual(os.listdir(self.depot), self.entrees())  # nothing half-written left
        self.assertEqual(len(self.entrees()), 1)
        for c in clones:
            self.assertEqual(self.resultat(c), "10")
        avant = self.compilations()
        suivant = self.clone("suivant")
        self.construire(suivant)
        self.assertEqual(self.compilations(), avant)
        self.assertEqual(self.resultat(suivant), "10")

    def test_un_echec_de_compilation_est_rendu_et_rien_n_est_garde(self):
        clone = self.clone("faux", source=SOURCE + "int pas_fini(\n")
        p = self.compiler(clone)
        _, erreurs = p.communicate()
        self.assertNotEqual(p.returncode, 0)
        self.assertIn("error", erreurs)
        self.assertEqual(self.entrees() if os.path.isdir(self.depot) else [], [])

    def test_sans_depot_utilisable_l_objet_est_compile(self):
        fichier = os.path.join(self.racine, "pas_un_dossier")
        open(fichier, "w").close()
        clone = self.clone("seul")
        erreurs = self.construire(clone, depot=os.path.join(fichier, "depot"))
        self.assertIn("depot not used", erreurs)
        self.assertEqual(self.compilations(), 1)
        self.assertEqual(self.resultat(clone), "10")


if __name__ == "__main__":
    unittest.main()
