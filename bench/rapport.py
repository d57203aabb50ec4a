# SPDX-License-Identifier: MIT
"""Ratios of the library to its peers, the kernels as fractions of the
processor's measured peak, and the cost of evaluation and product against the
degree and over the plane, from the JSON output of the benchmark.

    python3 rapport.py [--verifie] resultats.json [cout.png [plan.png]]

The figures go beside the JSON file, in the build folder, unless paths are
given: the tracked bench/cout.png and bench/plan.png are replaced only on
purpose. With --verifie the exit status is 1 when a row misses its target,
and the rows missed are named last.
"""
import json
import math
import os
import re
import sys
from collections import defaultdict

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


MHZ = [0.0]
MHZ_COEURS = [0.0]
CIBLE = [""]
THREADS = {}
EVALUATIONS = {}


REPETITIONS = defaultdict(list)
UNITES = {}
TERMES = {}
# The plane's radii, by row: (degree, radius).
PLAN = {}
# The rows that miss their targets, named.
MANQUES = []


def lire(chemin):
    """The fastest repetition of each benchmark (ns), and its counters."""
    temps = defaultdict(lambda: float("inf"))
    compteurs = {}
    donnees = json.load(open(chemin))
    for b in donnees["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        # The plane's short rows carry their minimum time in their names.
        nom = re.sub(r"/min_time:[0-9.e+-]+", "", b["run_name"])
        temps[nom] = min(temps[nom], b["real_time"])
        REPETITIONS[nom].append(b["real_time"])
        if b.get("label"):
            UNITES[nom] = b["label"]
        if nom == "horloge":
            # One cycle an addition: the fastest run is the clock's period.
            MHZ[0] = max(MHZ[0], b["additions"] / b["real_time"] * 1000)
        if nom == "horloge_coeurs/real_time":
            # The same chain on every core at once, in milliseconds.
            MHZ_COEURS[0] = max(MHZ_COEURS[0], b["additions"] / (b["real_time"] * 1e6) * 1000)
        if "allocations" in b:
            compteurs[nom] = b["allocations"]
        if "threads" in b:
            THREADS[nom] = b["threads"]
        if "evaluations" in b:
            EVALUATIONS[nom] = b["evaluations"]
        if nom.startswith("produit_bibliotheque") and b.get("label"):
            CIBLE[0] = b["label"]
        if "termes" in b:
            TERMES[nom] = b["termes"]
        if "rayon" in b:
            PLAN[nom] = (int(b["degre"]), b["rayon"])
    return temps, compteurs


def pic_un_coeur(sonde):
    """ns a term at the peak of one core, the fastest repetition of the
    probe."""
    t = min(REPETITIONS.get(sonde, ()), default=None)
    return t / TERMES[sonde] if t and TERMES.get(sonde) else None


def pic_coeurs(sonde):
    """Terms a ns at the peak of every thread at once, on the medians as the
    rows of all cores are, and the threads."""
    nom = f"{sonde}_coeurs/real_time"
    t = mediane(nom)
    if not t or not TERMES.get(nom):
        return None, 0
    threads = THREADS.get(nom, 1)
    return threads * TERMES[nom] / (t * 1e6), threads  # t in milliseconds


def manque(quoi):
    MANQUES.append(quoi)


# The points of evaluation_cercle in bench.cpp, with their moduli.
POINTS_CERCLE = [("0.3-0.7i", 0.762), ("-0.61+0.2i", 0.642), ("0.8", 0.8), ("0.6+0.7i", 0.922),
                 ("1", 1.0), ("0.6+0.8i", 1.0), ("-1", 1.0), ("1.01", 1.01), ("1+0.05i", 1.00125)]
DEGRES_CERCLE = (256, 1024, 4096, 16384)
points_par_anneau = 1024  # as in bench.cpp
points_nombreux_par_anneau = 16 * points_par_anneau  # as in bench.cpp


def unite_des_noyaux():
    """The vector unit the kernels ran on, as their rows' labels name it."""
    return next((u for nom, u in UNITES.items() if nom.startswith(("produit_bibliotheque", "points_bibliotheque", "plan_points/"))),
                "unknown")


def voies(unite):
    """Doubles a vector of Highway's unit holds, where its name says it."""
    if unite.startswith(("AVX3", "AVX10")):
        return 8
    if unite == "AVX2":
        return 4
    if unite.startswith(("SSE", "SSSE3", "NEON", "WASM", "PPC", "Z1")):
        return 2
    if unite in ("SCALAR", "EMU128"):
        return 1
    return None  # SVE, RVV: the width is the processor's


def mediane(nom):
    r = sorted(REPETITIONS.get(nom, ()))
    return r[len(r) // 2] if r else None


def gains_du_pic():
    """The speed-up the peak allows on all threads: the probes' throughput
    on every thread at once over one core's, on the medians, for the
    product's mix and the many points'."""
    gains = []
    for sonde in ("pic_produit", "pic_points"):
        tous, _ = pic_coeurs(sonde)
        un = mediane(sonde)
        gains.append(tous * un / TERMES[sonde] if tous and un and TERMES.get(sonde) else None)
    return gains


def plan(temps):
    """The plane's cells, by (degree, radius): p(z) against Horner's scheme,
    the worst of the point's arguments; the many points against Horner's
    scheme at them; and against the same call on |z| = 1."""
    pz, points_h, points_c = {}, {}, {}
    for nom, cellule in PLAN.items():
        pair = nom.replace("plan_pz/", "plan_pz_horner/").replace("plan_points/", "plan_points_horner/")
        if pair == nom or pair not in temps:
            continue
        r = temps[nom] / temps[pair]
        if nom.startswith("plan_pz/"):
            pz[cellule] = max(pz.get(cellule, 0.0), r)
        else:
            points_h[cellule] = r
    cercle = {n: temps[nom] for nom, (n, r) in PLAN.items() if nom.startswith("plan_points/") and r == 1.0}
    for nom, (n, r) in PLAN.items():
        if nom.startswith("plan_points/") and n in cercle:
            points_c[(n, r)] = temps[nom] / cercle[n]
    return pz, points_h, points_c


def objectifs(temps):
    """The kernels' figures against the arithmetic limit of the vector unit
    that ran them, and the speed-ups against the cores: each with its target
    and whether it is met. A report, not a test: one run on a shared machine
    is noisy."""
    lignes = []

    def ligne(quoi, valeur, cible, mieux="<="):
        if valeur is None:
            return
        tenu = valeur <= cible if mieux == "<=" else valeur >= cible
        lignes.append((quoi, f"{valeur:.4g}", f"{mieux} {cible:.3g}", "yes" if tenu else "NO"))
        if not tenu:
            manque(quoi)

    unite = unite_des_noyaux()
    v = voies(unite)
    ghz = MHZ[0] / 1000
    print(f"vector unit: {unite}, {v or 'unknown'} lanes of double")
    print(f"clock: {ghz:.2f} GHz, measured by a chain of dependent integer additions" if ghz else
          "clock: not measured (no horloge row in this run, and it is x86-64 only): no cycles")
    # The peak, measured by the probes of pic.cpp on the kernels' unit: the
    # kernels' rows are stated as fractions of it, on one core and on all.
    pic_p, pic_e = pic_un_coeur("pic_produit"), pic_un_coeur("pic_points")
    (pic_pc, threads_pc), (pic_ec, threads_ec) = pic_coeurs("pic_produit"), pic_coeurs("pic_points")
    unite_pic = UNITES.get("pic_produit")
    if unite_pic and unite_pic != unite:
        print(f"the probe ran on {unite_pic}, not on the kernels' {unite}: no fraction is stated against it")
        pic_p = pic_e = pic_pc = pic_ec = None
    cycles = (lambda ns: f" ({ns * ghz:.3g} cycle)") if ghz else (lambda ns: "")
    if pic_p and pic_e:
        print(f"peak of one core, measured by independent products and sums on {unite_pic}: "
              f"{pic_p:.3g} ns a complex multiply-add{cycles(pic_p)}, {pic_e:.3g} ns a point and term"
              f"{cycles(pic_e)}")
    if pic_p and pic_e and pic_pc and pic_ec:
        print(f"peak of {threads_pc:g} threads at once: {pic_pc * pic_p:.3g} times one core's for the "
              f"product's mix, {pic_ec * pic_e:.3g} for the many points' (medians)")
    if pic_p:
        for n in (512, 4096):
            nom = f"produit_bibliotheque/{n}/{n}"
            if nom in temps:
                ligne(f"product ({n}, {n}), one core: fraction of the peak", pic_p / (temps[nom] / (n + 1) ** 2),
                      0.9, ">=")
    if pic_e:
        for n in (64, 512, 4096):
            nom = f"points_bibliotheque/{n}/1/1"
            if nom in temps:
                ligne(f"1024 points, degree {n}, |z| = 1, one core: fraction of the peak",
                      pic_e / (temps[nom] / (points_par_anneau * (n + 1))), 0.9, ">=")
    if pic_pc:
        for n in (16384, 32768):
            tous = mediane(f"produit_coeurs/{n}/0")  # in milliseconds
            if tous:
                ligne(f"product ({n}, {n}), {THREADS.get(f'produit_coeurs/{n}/0', 0):g} threads: fraction of "
                      "their peak, medians", (n + 1) ** 2 / (tous * 1e6) / pic_pc, 0.9, ">=")
    if pic_ec:
        for nom, points, n in (("points_bibliotheque/16384/1/0", points_par_anneau, 16384),
                               ("points_nombreux/4096", points_nombreux_par_anneau, 4096)):
            tous = mediane(nom)
            if tous:
                ligne(f"{points} points, degree {n}, |z| = 1, {THREADS.get(nom, 0):g} threads: fraction of "
                      "their peak, medians", points * (n + 1) / tous / pic_ec, 0.9, ">=")
    for n in (4, 8, 16, 32):
        a, b = f"evaluation_bibliotheque/{n}", f"evaluation_horner_std/{n}"
        if a in temps and b in temps:
            ligne(f"evaluation, degree {n}: library / Horner std::complex", temps[a] / temps[b], 1.0)
    cellules = [(temps[f"evaluation_cercle/{n}/{z}"] / temps[f"evaluation_cercle_horner/{n}/{z}"], n, nom_z)
                for n in DEGRES_CERCLE for z, (nom_z, _) in enumerate(POINTS_CERCLE)
                if f"evaluation_cercle/{n}/{z}" in temps and f"evaluation_cercle_horner/{n}/{z}" in temps]
    if cellules:
        pire, n, nom_z = max(cellules)
        ligne(f"evaluation, degrees 256 to 16384, worst of {len(cellules)} cells (degree {n} at {nom_z}): "
              "library / Horner std::complex", pire, 1.0)
    for n, m in ((2, 2), (4, 4), (8, 1), (1, 8)):
        a, b = f"produit_bibliotheque/{n}/{m}", f"produit_boucle_copie/{n}/{m}"
        if a in temps and b in temps:
            ligne(f"product ({n}, {m}): library / plain loop with a copy", temps[a] / temps[b], 1.1)
    # The cliffs of the plane, at their own points: p(z) no slower than
    # Horner's scheme, and the many points inside the circle no dearer than
    # on it, by more than a twentieth.
    for nom in sorted(n for n in temps if n.startswith("falaise_pz/")):
        pair = nom.replace("falaise_pz/", "falaise_pz_horner/")
        if pair in temps:
            ligne(f"p(z), {UNITES.get(nom, nom)}: library / Horner std::complex", temps[nom] / temps[pair], 1.0)
    for nom in sorted(n for n in temps if n.startswith("falaise_points/") and n.endswith("/0")):
        cercle = nom[:-1] + "1"
        if cercle in temps:
            ligne(f"1024 points, {UNITES.get(nom, nom)}: / the same on |z| = 1", temps[nom] / temps[cercle], 1.05)
    pz, points_h, points_c = plan(temps)
    # p(z) is held to Horner's scheme up to |z| = 1e10: beyond, its values
    # overflow from a low degree on.
    pz_tenu = {c: r for c, r in pz.items() if c[1] <= 1e10}
    for quoi, cellules, cible in (("p(z), the plane up to |z| = 1e10: library / Horner std::complex", pz_tenu, 1.0),
                                  ("1024 points, the plane: / the same on |z| = 1", points_c, 1.05)):
        if cellules:
            (n, r), pire = max(cellules.items(), key=lambda x: x[1])
            ligne(f"{quoi}, worst of {len(cellules)} cells (degree {n}, |z| = {r:g})", pire, cible)
    if points_h:
        (n, r), pire = max(points_h.items(), key=lambda x: x[1])
        print(f"1024 points, the plane: / Horner std::complex at the same points, worst of {len(points_h)} cells: "
              f"{pire:.3g} (degree {n}, |z| = {r:g})")
    # The cores on the median of the repetitions, not the fastest: the
    # fastest of five runs on many cores hides the slow ones. With every core
    # busy the clock is lower: the speed-up the clocks allow is the threads
    # times their ratio, and each speed-up is given against it too. The
    # speed-up the peak allows is the probes' own on all threads against one
    # core, and each speed-up's target is nine tenths of it.
    threads_h = THREADS.get("horloge_coeurs/real_time", 0)
    if MHZ[0] and MHZ_COEURS[0]:
        print(f"clock with {threads_h:g} cores busy: {MHZ_COEURS[0] / 1000:.2f} GHz, so at most "
              f"{threads_h * MHZ_COEURS[0] / MHZ[0]:.3g} times one core's speed on them")
    # What every core gives at once when nothing is shared: the many-point
    # evaluation alone on each thread, allocating nothing, against the same
    # on one core.
    plafond = None
    seul, separes = mediane("points_bibliotheque/4096/1/1"), mediane("points_coeurs_separes/4096/real_time")
    if seul and separes:
        threads_s = THREADS.get("points_coeurs_separes/4096/real_time", 0)
        # separes is in milliseconds, seul in nanoseconds.
        plafond = threads_s * EVALUATIONS.get("points_coeurs_separes/4096/real_time", 1) * seul / (separes * 1e6)
        print(f"1024 points at degree 4096 alone on each of {threads_s:g} threads at once: {plafond:.3g} times "
              "one core's throughput, what all the cores give here when nothing is shared")
    gain_p, gain_e = gains_du_pic()
    for n in (16384, 32768):
        un, tous = mediane(f"produit_coeurs/{n}/1"), mediane(f"produit_coeurs/{n}/0")
        threads = THREADS.get(f"produit_coeurs/{n}/0", 0)
        if un and tous and gain_p:
            ligne(f"product ({n}, {n}): one core / {threads:g} threads, medians", un / tous, 0.9 * gain_p, ">=")
            if plafond:
                ligne(f"product ({n}, {n}): the same, against what all the cores give", un / tous / plafond, 0.75,
                      ">=")
    for anneau, nom_a in enumerate(("|z| = 0.8", "|z| = 1")):
        un, tous = mediane(f"points_bibliotheque/16384/{anneau}/1"), mediane(f"points_bibliotheque/16384/{anneau}/0")
        threads = THREADS.get(f"points_bibliotheque/16384/{anneau}/0", 0)
        if un and tous and gain_e:
            ligne(f"1024 points, degree 16384, {nom_a}: one core / {threads:g} threads, medians", un / tous,
                  0.9 * gain_e, ">=")
            if plafond:
                ligne(f"1024 points, degree 16384, {nom_a}: the same, against what all the cores give",
                      un / tous / plafond, 0.75, ">=")
    if lignes:
        largeur = max(len(q) for q, _, _, _ in lignes)
        print(f"{'target':<{largeur}}  value  target   met")
        for q, v_, c, t in lignes:
            print(f"{q:<{largeur}}  {v_:>5}  {c:<7}  {t}")
    print()


def rapport(temps, compteurs):
    objectifs(temps)
    lignes = []

    def ratio(quoi, a, b, cible=None, mieux="<="):
        if a not in temps or b not in temps:
            return
        r = temps[a] / temps[b]
        tenu = ""
        if cible is not None:
            tenu = "yes" if (r <= cible if mieux == "<=" else r >= cible) else "NO"
            if tenu == "NO":
                manque(quoi)
            tenu = f"{mieux} {cible:g}: {tenu}"
        lignes.append((quoi, f"{r:.3g}", tenu))

    for n in (2, 4, 8, 16, 32, 64, 512, 4096):
        e = f"evaluation_bibliotheque/{n}"
        ratio(f"evaluation {n}: library / Horner std::complex", e, f"evaluation_horner_std/{n}",
              1.0 if n >= 4 else None)
        ratio(f"evaluation {n}: oracle / library", f"evaluation_oracle/{n}", e, 1000 if n == 4096 else None,
              ">=")
    for n in DEGRES_CERCLE:
        for z, (nom_z, module) in enumerate(POINTS_CERCLE):
            cible = 0.3 if module <= 0.8 and n >= 4096 else 1.0
            ratio(f"evaluation {n} at {nom_z}: library / Horner std::complex", f"evaluation_cercle/{n}/{z}",
                  f"evaluation_cercle_horner/{n}/{z}", cible)
    # The small products, against the plain loop that copies its right
    # operand as the library's by-value operand does.
    for n, m in ((2, 2), (4, 4), (8, 1), (1, 8)):
        p = f"produit_bibliotheque/{n}/{m}"
        ratio(f"product ({n}, {m}): library / plain loop", p, f"produit_boucle_std/{n}/{m}")
        ratio(f"product ({n}, {m}): library / plain loop with a copy", p, f"produit_boucle_copie/{n}/{m}", 1.1)
    cibles_produit = {(512, 512): 0.12, (4096, 4096): 0.12, (64, 64): 0.2, (512, 1): 0.25, (1, 512): 0.25}
    for (n, m), cible in cibles_produit.items():
        ratio(f"product ({n}, {m}): library / plain loop", f"produit_bibliotheque/{n}/{m}",
              f"produit_boucle_std/{n}/{m}", cible)
    for n in (8, 64, 512):
        for m in (n, 1):
            p = f"produit_bibliotheque/{n}/{m}"
            grand = n == 512
            if (n, m) not in cibles_produit and (n, m) != (8, 1):
                ratio(f"product ({n}, {m}): library / plain loop", p, f"produit_boucle_std/{n}/{m}")
            ratio(f"product ({n}, {m}): library / Boost.Math", p, f"produit_boost/{n}/{m}",
                  1.0 if grand and m == n else None)
            ratio(f"product ({n}, {m}): oracle / library", f"produit_oracle/{n}/{m}", p,
                  50 if grand and m == 1 else None, ">=")
    # 1024 points on a ring inside the circle (0) or on it (1), one core (1)
    # or all (0), as in points_bibliotheque.
    for n in (8, 64, 512, 4096, 16384):
        for anneau, (nom_a, dedans) in enumerate((("|z| = 0.8", True), ("|z| = 1", False))):
            b = f"points_bibliotheque/{n}/{anneau}/1"
            cible = 1.0 if dedans else (0.5 if n < 64 else 0.25)
            quoi = f"1024 points, degree {n}, {nom_a}"
            ratio(f"{quoi}: library, one core / loop of p(z)", b, f"points_boucle/{n}/{anneau}/1", cible)
            ratio(f"{quoi}: library, one core / Horner std::complex", b, f"points_horner/{n}/{anneau}/1")
            tous = f"points_bibliotheque/{n}/{anneau}/0"
            ratio(f"{quoi}: one core / {THREADS.get(tous, 0):g} threads", b, tous)
    # Products on one core against every core, the fastest runs: no slower
    # where nothing is shared (the targets above take the larger ones on
    # their medians).
    for n in (512, 1024, 4096, 16384, 32768):
        un, tous = f"produit_coeurs/{n}/1", f"produit_coeurs/{n}/0"
        threads = THREADS.get(tous, 0)
        cible = 0.95 if n <= 512 else None
        ratio(f"product ({n}, {n}): one core / {threads:g} threads", un, tous, cible, ">=")
    ratio("complexe sum / raw doubles", "somme_complexe", "somme_doubles", 1.05)
    ratio("complexe sum / std::complex", "somme_complexe", "somme_std")
    ratio("complexe product / raw doubles", "produit_complexe", "produit_doubles", 1.05)
    ratio("complexe product / std::complex", "produit_complexe", "produit_std")
    ratio("a user's axpy s*x+y: complexe / raw doubles", "axpy_complexe", "axpy_doubles")
    ratio("a user's axpy s*x+y: complexe / std::complex", "axpy_complexe", "axpy_std")
    ratio("complexe quotient / std::complex", "quotient_complexe", "quotient_std")
    ratio("complexe quotient / raw doubles", "quotient_complexe", "quotient_doubles")
    ratio("boost::rational / rationnel (sum, product, <)", "chaines_boost", "chaines_rationnel", 5, ">=")
    ratio("rationnel / raw ints (sum, product, <)", "chaines_rationnel", "chaines_entiers")

    # A filtered run may hold no pair of peers.
    largeur = max((len(q) for q, _, _ in lignes), default=len("ratio"))
    print(f"product kernel: {CIBLE[0] or 'unknown'}")
    for n, m in ((512, 512), (4096, 4096)):
        nom = f"produit_bibliotheque/{n}/{m}"
        if nom in temps:
            ns = temps[nom] / ((n + 1) * (m + 1))
            cycles = f", {ns * MHZ[0] / 1000:.2f} cycles at {MHZ[0]:.0f} MHz, measured" if MHZ[0] else ""
            print(f"  ({n}, {m}): {ns:.3f} ns per complex multiply-add{cycles}")
    print(f"{'ratio':<{largeur}}  value  target")
    for q, v, t in lignes:
        print(f"{q:<{largeur}}  {v:>5}  {t}")
    print()
    print("array allocations per operation")
    for nom in sorted(compteurs):
        print(f"  {nom.removeprefix('allocations_'):<24} {compteurs[nom]:g}")


def habille(axe, taille, **reglages):
    """Scales, labels and legend, or nothing at all where a filtered run left
    the panel without data (a log scale of nothing cannot be drawn)."""
    if not any(len(ligne.get_xdata()) for ligne in axe.lines):
        axe.set_visible(False)
        return
    axe.set(**reglages)
    axe.grid(True, which="both", alpha=0.3)
    axe.legend(fontsize=taille)


def machine(donnees):
    """The machine and the build, for the figure's caption: the processor as
    the system names it, the vector unit the kernels ran on, the clock
    measured, and the compiler and build bench/run gives as context."""
    contexte = donnees.get("context", {})
    processeur = "unknown processor"
    try:
        with open("/proc/cpuinfo") as f:
            champs = {c.strip(): v.strip() for c, v in (ligne.split(":", 1) for ligne in f if ":" in ligne)}
        processeur = champs.get("model name", processeur)
        if "cpu family" in champs:
            processeur += f" (family {champs['cpu family']}, {contexte.get('num_cpus', '?')} cores)"
    except OSError:
        pass
    unite = unite_des_noyaux()
    horloge = f", clock {MHZ[0] / 1000:.2f} GHz measured" if MHZ[0] else ""
    construction = ", ".join(x for x in (contexte.get("compilateur"), contexte.get("construction")) if x)
    return (f"{processeur}; kernels on {unite}{horloge}; {construction or 'build not named'}; "
            "fastest of the repetitions, cores on their medians")


def courbes(temps, donnees, image):
    fig, ((ev, ce, pts), (pr, co, cy)) = plt.subplots(2, 3, figsize=(18, 9.5))
    for nom, etiquette in (("evaluation_bibliotheque", "this library"), ("evaluation_oracle", "literal algorithm"),
                           ("evaluation_horner_std", "Horner, std::complex")):
        n = [d for d in (8, 64, 512, 4096) if f"{nom}/{d}" in temps]
        ev.plot(n, [temps[f"{nom}/{d}"] for d in n], marker="o", label=etiquette)
    habille(ev, 8, xscale="log", yscale="log", xlabel="degree", ylabel="ns per evaluation",
            title="Evaluation at one point")
    for z, (nom_z, module) in enumerate(POINTS_CERCLE):
        n = [d for d in DEGRES_CERCLE if f"evaluation_cercle/{d}/{z}" in temps]
        if n:
            ce.plot(n, [temps[f"evaluation_cercle/{d}/{z}"] / temps[f"evaluation_cercle_horner/{d}/{z}"] for d in n],
                    marker="o", label=f"z = {nom_z} (|z| = {module:g})")
    habille(ce, 7, xscale="log", xlabel="degree", ylabel="library / Horner on std::complex",
            title="Evaluation inside, on and outside |z| = 1")
    if ce.lines:
        ce.axhline(1.0, color="grey", linewidth=0.8)
        ce.axhline(0.3, color="grey", linewidth=0.8, linestyle="--")
    # 1024 points at once, on one core, against a loop of p(z) and a loop of
    # Horner's scheme.
    degres = (8, 64, 512, 4096, 16384)
    for anneau, nom_a in enumerate(("|z| = 0.8", "|z| = 1")):
        for pair, style, etiquette in (("points_boucle", "-", "loop of p(z)"),
                                       ("points_horner", "--", "loop of Horner, std::complex")):
            n = [d for d in degres if f"points_bibliotheque/{d}/{anneau}/1" in temps
                 and f"{pair}/{d}/{anneau}/1" in temps]
            if n:
                pts.plot(n, [temps[f"points_bibliotheque/{d}/{anneau}/1"] / temps[f"{pair}/{d}/{anneau}/1"]
                             for d in n], style, marker="o", color=f"C{anneau}", label=f"{nom_a}, / {etiquette}")
    habille(pts, 7, xscale="log", yscale="log", xlabel="degree", ylabel="many points, one core / peer",
            title="Evaluation at 1024 points at once")
    if pts.lines:
        pts.axhline(1.0, color="grey", linewidth=0.8)
    # One colour a peer: solid for (n, n), dashed for (n, 1).
    for couleur, (nom, etiquette) in enumerate((("produit_bibliotheque", "this library"),
                                                 ("produit_oracle", "literal algorithm"),
                                                 ("produit_boucle_std", "plain loop, std::complex"),
                                                 ("produit_boost", "Boost.Math"))):
        for m, style in ((None, "-"), (1, "--")):
            n = [d for d in (8, 64, 512) if f"{nom}/{d}/{m or d}" in temps]
            if n:
                pr.plot(n, [temps[f"{nom}/{d}/{m or d}"] for d in n], style, marker="o", color=f"C{couleur}",
                        label=f"{etiquette}, (n, {'n' if m is None else 1})")
    habille(pr, 7, xscale="log", yscale="log", xlabel="n", ylabel="ns per product", title="Product, one core")
    # The cores: one core's time over all cores', on the medians.
    threads = 0
    n = [d for d in (512, 1024, 4096, 16384, 32768) if mediane(f"produit_coeurs/{d}/1") and
         mediane(f"produit_coeurs/{d}/0")]
    if n:
        threads = THREADS.get(f"produit_coeurs/{n[0]}/0", 0)
        co.plot(n, [mediane(f"produit_coeurs/{d}/1") / mediane(f"produit_coeurs/{d}/0") for d in n], marker="o",
                color="C0", label="product (n, n)")
    for anneau, nom_a in enumerate(("|z| = 0.8", "|z| = 1")):
        n = [d for d in degres if mediane(f"points_bibliotheque/{d}/{anneau}/1") and
             mediane(f"points_bibliotheque/{d}/{anneau}/0")]
        if n:
            threads = threads or THREADS.get(f"points_bibliotheque/{n[0]}/{anneau}/0", 0)
            co.plot(n, [mediane(f"points_bibliotheque/{d}/{anneau}/1") / mediane(f"points_bibliotheque/{d}/{anneau}/0")
                        for d in n], "--", marker="o", color=f"C{anneau + 1}", label=f"1024 points, {nom_a}")
    habille(co, 7, xscale="log", xlabel="n, or degree", ylabel="one core / all cores, medians",
            title=f"Speed-up on {threads:g} threads")
    gain_p, gain_e = gains_du_pic()
    if co.lines and threads:
        co.axhline(threads, color="grey", linewidth=0.8)
        # What the peak allows on all threads: its nine tenths are the
        # targets.
        for gain, couleur, quoi in ((gain_p, "C0", "product's"), (gain_e, "C2", "many points'")):
            if gain:
                co.axhline(gain, color=couleur, linewidth=0.8, linestyle=":", label=f"peak, {quoi} mix")
        co.legend(fontsize=7)
    # The kernels as fractions of the peak of their unit, on one core: the
    # many points on |z| = 1, where every term is computed.
    pic_p, pic_e = pic_un_coeur("pic_produit"), pic_un_coeur("pic_points")
    if pic_p and pic_e:
        n = [d for d in (8, 64, 512, 4096) if f"produit_bibliotheque/{d}/{d}" in temps]
        cy.plot(n, [pic_p * (d + 1) ** 2 / temps[f"produit_bibliotheque/{d}/{d}"] for d in n], marker="o",
                color="C0", label="product (n, n)")
        n = [d for d in degres if f"points_bibliotheque/{d}/1/1" in temps]
        cy.plot(n, [pic_e * points_par_anneau * (d + 1) / temps[f"points_bibliotheque/{d}/1/1"] for d in n],
                "--", marker="o", color="C2", label="1024 points, |z| = 1")
    habille(cy, 7, xscale="log", ylim=(0, 1.05), xlabel="n, or degree", ylabel="fraction of the peak, one core",
            title=f"Kernels against the measured peak of {unite_des_noyaux()}")
    if cy.lines:
        cy.axhline(0.9, color="grey", linewidth=0.8, linestyle="--")
    fig.text(0.5, 0.005, machine(donnees), ha="center", va="bottom", fontsize=9)
    fig.tight_layout(rect=(0, 0.025, 1, 1))
    fig.savefig(image, dpi=100)


def carte(axe, cellules, titre, centre, fig):
    """A heat map of the cells, by (degree, radius): one column a radius of
    the plane, in order, one row a degree; the colour is the ratio's
    logarithm, white at `centre`, red above it."""
    import matplotlib.colors as couleurs

    degres = sorted({n for n, _ in cellules})
    rayons = sorted({r for _, r in cellules})
    valeurs = [[math.log10(cellules[(n, r)]) if (n, r) in cellules else math.nan for r in rayons] for n in degres]
    finies = [x for ligne in valeurs for x in ligne if not math.isnan(x)]
    haut = max(max(finies), math.log10(centre) + 0.05)
    bas = min(min(finies), math.log10(centre) - 0.05)
    norme = couleurs.TwoSlopeNorm(vcenter=math.log10(centre), vmin=bas, vmax=haut)
    image = axe.imshow(valeurs, cmap="RdBu_r", norm=norme, aspect="auto", origin="lower")
    axe.set_xticks(range(len(rayons)))
    axe.set_xticklabels([f"{r:g}" for r in rayons], rotation=90, fontsize=7)
    axe.set_yticks(range(len(degres)))
    axe.set_yticklabels([str(n) for n in degres], fontsize=8)
    axe.set(xlabel="|z|", ylabel="degree", title=titre)
    for i, ligne in enumerate(valeurs):
        for j, x in enumerate(ligne):
            if not math.isnan(x):
                axe.text(j, i, f"{10 ** x:.2g}", ha="center", va="center", fontsize=6)
    barre = fig.colorbar(image, ax=axe)
    barre.set_label("log10 of the ratio")


def carte_du_plan(temps, donnees, image):
    """The plane's figure, when the run holds its rows."""
    pz, points_h, points_c = plan(temps)
    panneaux = [(c, t, centre) for c, t, centre in (
        (pz, "p(z) / Horner's scheme on std::complex, the worst of four arguments", 1.0),
        (points_h, "1024 points on |z| = r / Horner's scheme at the same points, a point and term", 1.0),
        (points_c, "1024 points on |z| = r / the same call on |z| = 1", 1.05)) if c]
    if not panneaux:
        return
    fig, axes = plt.subplots(len(panneaux), 1, figsize=(18, 5.5 * len(panneaux)), squeeze=False)
    for axe, (cellules, titre, centre) in zip(axes[:, 0], panneaux):
        carte(axe, cellules, titre, centre, fig)
    fig.text(0.5, 0.005, machine(donnees), ha="center", va="bottom", fontsize=9)
    fig.tight_layout(rect=(0, 0.02, 1, 1))
    fig.savefig(image, dpi=100)
    print(f"plane: {image}")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    verifie = "--verifie" in arguments
    arguments = [a for a in arguments if a != "--verifie"]
    t, c = lire(arguments[0])
    rapport(t, c)
    donnees = json.load(open(arguments[0]))
    dossier = os.path.dirname(arguments[0])
    courbes(t, donnees, arguments[1] if len(arguments) > 1 else os.path.join(dossier, "cout.png"))
    carte_du_plan(t, donnees, arguments[2] if len(arguments) > 2 else os.path.join(dossier, "plan.png"))
    if verifie and MANQUES:
        print(f"{len(MANQUES)} rows miss their targets:")
        for quoi in MANQUES:
            print(f"  {quoi}")
        sys.exit(1)
