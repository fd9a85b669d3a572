<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>HelpWindow</name>
    <message>
        <source>ترسم الشبكة خطوطًا كل وحدة حول مركز العرض، ويصير عنوان الزر «مسح الشبكة»، فتمسحها الضغطة التالية بلون الخلفية.</source>
        <translation>Trace des lignes espacées d&apos;une unité autour du centre de la vue, et le bouton devient «&#xa0;Effacer la grille&#xa0;»&#xa0;; l&apos;appui suivant efface la grille avec la couleur du fond.</translation>
    </message>
    <message>
        <source>يرسم المحورين المارّين بالنقطة (0، 0) وعليهما أرقام الوحدات و«س» و«ص»، ويصير عنوان الزر «مسح المحاور»، فتمسحهما الضغطة التالية بلون الخلفية مع أرقامهما. وإذا كان محور خارج العرض بقيت أرقامه على حافة منطقة الرسم.</source>
        <translation>Trace les deux axes passant par le point (0&#xa0;;&#xa0;0), avec les graduations et les noms x et y, et le bouton devient «&#xa0;Effacer les axes&#xa0;»&#xa0;; l&apos;appui suivant les efface, graduations comprises, avec la couleur du fond. Si un axe sort de la vue, ses graduations restent au bord de la zone de tracé.</translation>
    </message>
    <message>
        <source>يمسح كل ما رُسم، ويعيد الزرين «رسم الشبكة» و«رسم المحاور» إلى أولهما.</source>
        <translation>Efface tout ce qui a été tracé et remet les boutons «&#xa0;Tracer la grille&#xa0;» et «&#xa0;Tracer les axes&#xa0;» dans leur premier état.</translation>
    </message>
    <message>
        <source>يختار اللون التالي للشبكة والمحاور من ستة عشر لونًا، ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما الشبكة والمحاور فتُرسمان بالأسود.</source>
        <translation>Choisit la couleur suivante parmi seize pour la grille et les axes, et l&apos;affiche sur le bouton. Avant le premier appui, le bouton est blanc, mais la grille et les axes sont tracés en noir.</translation>
    </message>
    <message>
        <source>يختار لونًا آخر للخلفية من الألوان الستة عشر؛ يبقى ما رُسم، وتصير الشبكة والمحاور كأنها لم تُرسم.</source>
        <translation>Choisit une autre des seize couleurs pour le fond&#xa0;; ce qui a été tracé reste, et la grille et les axes sont considérés comme non tracés.</translation>
    </message>
    <message>
        <source>يغلق البرنامج فورًا دون سؤال، ولا يُحفظ شيء.</source>
        <translation>Ferme le programme aussitôt, sans rien demander&#xa0;; rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>عدد عشري بالأرقام الغربية أو العربية الهندية أو الفارسية، والفاصلة العشرية نقطة أو «٫»</source>
        <translation>Un nombre décimal en chiffres occidentaux, arabes orientaux ou persans, avec le point ou «&#xa0;٫&#xa0;» comme séparateur décimal</translation>
    </message>
    <message>
        <source>إشارة قبل العدد: + أو - أو −</source>
        <translation>Un signe devant le nombre&#xa0;: + ou - ou −</translation>
    </message>
    <message>
        <source>الأس العشري</source>
        <translation>La notation scientifique</translation>
    </message>
    <message>
        <source>العمليات + − × ÷ * / ^ والأقواس</source>
        <translation>Les opérations + − × ÷ * / ^ et les parenthèses</translation>
    </message>
    <message>
        <source>العدد π، ويُكتب أيضًا «ط»</source>
        <translation>Le nombre π, qui s&apos;écrit aussi «&#xa0;ط&#xa0;»</translation>
    </message>
    <message>
        <source>الجذر التربيعي √ قبل العدد أو القوس</source>
        <translation>La racine carrée √ devant un nombre ou une parenthèse</translation>
    </message>
    <message>
        <source>الضرب دون علامة بين عدد و π أو √ أو قوس</source>
        <translation>La multiplication sans signe entre un nombre et π, √ ou une parenthèse</translation>
    </message>
    <message>
        <source>إشارة سالبة قبل القوس أو الجذر</source>
        <translation>Un signe moins devant une parenthèse ou une racine</translation>
    </message>
    <message>
        <source>ولا تُقبل الفاصلة «,» أو «،» فاصلةً عشرية، فهذا ليس عددًا</source>
        <translation>La virgule «&#xa0;,&#xa0;» ou «&#xa0;،&#xa0;» n&apos;est pas acceptée comme séparateur décimal&#xa0;: ceci n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>الدوال</source>
        <translation>Les fonctions</translation>
    </message>
    <message>
        <source>في اللوحة على يسار النافذة قسم لكل دالة: عنوانها، ثم صيغتها مكتوبةً وفيها خانات صغيرة مكان معاملاتها، ثم سطر مجالها. «د (س)» هي الدالة و«س» هو المتغير. تُقرأ الصيغ من اليمين إلى اليسار، وتظهر الخانات هنا بقيمها عند بدء البرنامج.</source>
        <translation>Le panneau de commande comporte une section par fonction&#xa0;: son titre, puis sa formule, écrite avec de petites cases à la place des coefficients, puis la ligne de son domaine. f(x) est la fonction et x la variable. Les formules se lisent de gauche à droite&#xa0;; les cases sont montrées ici avec leurs valeurs au démarrage du programme.</translation>
    </message>
    <message>
        <source>المجال: %1 %2، و%3 %4. تُحسب الدالة من بدايته إلى نهايته كل %5 من س، وتُرسم كل نقطة نقطةً غليظة.</source>
        <translation>Domaine&#xa0;: %1 %2, et %3 %4. La fonction est calculée du début à la fin du domaine tous les %5 en x, et chaque point est tracé en gros point.</translation>
    </message>
    <message>
        <source>الزر %1 بجانب الصيغة: %2. والزر %3 تحته: %4، فيُرسم المنحنى التالي باللون الجديد ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما المنحنى فيُرسم بالأسود.</source>
        <translation>Le bouton %1 à côté de la formule&#xa0;: %2. Le bouton %3 en dessous&#xa0;: %4&#xa0;; la courbe suivante est tracée dans la nouvelle couleur, qui s&apos;affiche sur le bouton. Avant le premier appui, le bouton est blanc, mais la courbe est tracée en noir.</translation>
    </message>
    <message>
        <source>إذا تعذّر حساب الدالة عند نقطة ظهرت رسالة تبيّن السبب والخانة أو قيمة س، وبقي ما رُسم قبلها. الضغط على «رسم» مرتين يرسم المنحنى نفسه مرتين، ومنحنيات الدوال المختلفة تبقى معًا في الرسم.</source>
        <translation>Si la fonction ne peut pas être calculée en un point, un message en donne la raison ainsi que la case ou la valeur de x, et ce qui a été tracé avant reste. Appuyer deux fois sur «&#xa0;Tracer&#xa0;» trace deux fois la même courbe, et les courbes de fonctions différentes restent ensemble sur le dessin.</translation>
    </message>
    <message>
        <source>ما رُسم</source>
        <translation>Ce qui a été tracé</translation>
    </message>
    <message>
        <source>بعد كل رسم يظهر أعلى منطقة الرسم تنبيه قصير لبضع ثوانٍ، ويقرؤه قارئ الشاشة أيضًا: الدالة بقيم معاملاتها وعدد النقاط التي رُسمت وكم منها خارج العرض، وكم نقطة تُركت لأن الدالة لا قيمة لها عندها ولماذا. وإذا لم يُرسم شيء ذكر السبب:</source>
        <translation>Après chaque tracé, un court message apparaît en haut de la zone de tracé pendant quelques secondes, et un lecteur d&apos;écran le lit aussi&#xa0;: la fonction avec les valeurs de ses coefficients, le nombre de points tracés et combien sont hors de la vue, et combien de points ont été laissés de côté parce que la fonction n&apos;y a pas de valeur, et pourquoi. Si rien n&apos;a été tracé, il en donne la raison&#xa0;:</translation>
    </message>
    <message>
        <source>بداية المجال أكبر من نهايته، والبداية هي الخانة اليمنى في سطر المجال؛</source>
        <translation>le début du domaine est plus grand que sa fin (le début est la première case de la ligne du domaine)&#xa0;;</translation>
    </message>
    <message>
        <source>لا قيمة للدالة عند أي نقطة من المجال؛</source>
        <translation>la fonction n&apos;a de valeur en aucun point du domaine&#xa0;;</translation>
    </message>
    <message>
        <source>المنحنى كله خارج العرض، ويذكر التنبيه حينئذ من أين إلى أين تمتد قيم ص؛ فحرّك العرض أو صغّره لتراه.</source>
        <translation>toute la courbe est hors de la vue&#xa0;; le message indique alors de combien à combien vont les valeurs de y. Déplacez la vue ou dézoomez pour la voir.</translation>
    </message>
    <message>
        <source>الأس الكسري لأساس سالب: إذا كان الأس كسرًا مقامه عدد فردي حتى %1، مثل %2 أو %3 أو %4 أو %5 أو %6، أُخذ الجذر الحقيقي كما في الكتاب المدرسي: %7، و%8، و%9. ويُكتب الأس كسرًا (%2) لا عددًا عشريًا مقرّبًا (%10). أما أي أس كسري آخر لأساس سالب، مثل %11 أو %12، فلا قيمة حقيقية له، فتُترك تلك النقاط ويذكرها التنبيه، وكذلك الصفر مرفوعًا إلى أس سالب.</source>
        <translation>Puissance fractionnaire d&apos;une base négative&#xa0;: quand l&apos;exposant est une fraction dont le dénominateur est un nombre impair jusqu&apos;à %1, comme %2, %3, %4, %5 ou %6, on prend la racine réelle, comme dans le manuel&#xa0;: %7, %8 et %9. Écrivez l&apos;exposant sous forme de fraction (%2), et non de décimal arrondi (%10). Toute autre puissance fractionnaire d&apos;une base négative, comme %11 ou %12, n&apos;a pas de valeur réelle&#xa0;: ces points sont laissés de côté et le message le signale, de même que pour zéro élevé à une puissance négative.</translation>
    </message>
    <message>
        <source>وفي الدالة الكسرية إذا وقعت س على القطب تمامًا تابع الرسم من س + 1، فلا يُرسم ما بينهما من المجال، ويذكر التنبيه ذلك الجزء.</source>
        <translation>Pour la fonction rationnelle, quand x tombe exactement sur le pôle, le tracé reprend à x + 1&#xa0;: la partie du domaine entre les deux n&apos;est pas tracée, et le message la signale.</translation>
    </message>
    <message>
        <source>مركز العرض</source>
        <translation>Centre de la vue</translation>
    </message>
    <message>
        <source>تعرض منطقة الرسم نحو خمس وحدات من س وخمس من ص على كل جانب من مركز العرض. في الصف الثاني من أعلى اللوحة خانتان بلا عنوان: اليمنى %1 %2، واليسرى %3 %4.</source>
        <translation>La zone de tracé montre environ cinq unités en x et cinq en y de chaque côté du centre de la vue. La deuxième rangée en haut du panneau contient deux cases sans titre&#xa0;: %1 %2, et %3 %4.</translation>
    </message>
    <message>
        <source>لا يتغير العرض وأنت تكتب فيهما: يأخذ المركز الجديد مكانه عند الضغطة التالية على %1 أو %2، وإلى ذلك الحين تُرسم المنحنيات في العرض السابق. وأول ضغطة على %2 بعد تغيير المركز تمسح الرسم كله قبل أن ترسم المحورين.</source>
        <translation>La vue ne change pas pendant la saisie&#xa0;: le nouveau centre prend effet au prochain appui sur %1 ou %2, et d&apos;ici là les courbes sont tracées dans la vue précédente. Le premier appui sur %2 après un changement de centre efface tout le dessin avant de tracer les axes.</translation>
    </message>
    <message>
        <source>أزرار أعلى اللوحة</source>
        <translation>Boutons en haut du panneau</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>إذا وقفت بالمؤشر على أي زر ظهر وصف قصير لما يفعله. وإذا مررت بالمؤشر فوق منطقة الرسم ظهرت إحداثيات النقطة التي تحته في ركن المنطقة، ولا تدخل في الرسم المنسوخ أو المحفوظ أو المطبوع. وبالزر الأيمن للفأرة فوق منطقة الرسم تظهر قائمة التراجع والإعادة والنسخ والحفظ والطباعة والتكبير والمساعدة.</source>
        <translation>Laissez le pointeur sur un bouton pour voir une courte description de ce qu&apos;il fait. En passant le pointeur sur la zone de tracé, les coordonnées du point situé dessous s&apos;affichent dans un coin de la zone&#xa0;; elles ne font pas partie de l&apos;image copiée, enregistrée ou imprimée. Le bouton droit de la souris sur la zone de tracé ouvre un menu&#xa0;: annuler, rétablir, copier, enregistrer, imprimer, zoomer et aide.</translation>
    </message>
    <message>
        <source>عجلة الفأرة فوق منطقة الرسم تكبّر الرسم وتصغّره حول المؤشر، والسحب بالزر الأيسر يحرّكه، والنقر المزدوج يعيده إلى عرضه الأصلي. وبعد النقر على منطقة الرسم تحرّكه مفاتيح الأسهم، وتعمل عليه اختصارات التكبير والتصغير والعرض الأصلي المذكورة أدناه. وإذا كبُرت النافذة كبُر الرسم معها ليملأها.</source>
        <translation>La molette de la souris sur la zone de tracé zoome et dézoome autour du pointeur, un glisser avec le bouton gauche déplace le dessin, et un double-clic rétablit la vue d&apos;origine. Après un clic sur la zone de tracé, les flèches du clavier la déplacent, et les raccourcis de zoom et de vue d&apos;origine indiqués plus bas agissent sur elle. Quand la fenêtre s&apos;agrandit, le dessin s&apos;agrandit avec elle pour la remplir.</translation>
    </message>
    <message>
        <source>كتابة الأعداد في الخانات</source>
        <translation>Écrire des nombres dans les cases</translation>
    </message>
    <message>
        <source>تقبل كل خانة عددًا أو عبارة حسابية، وتُقرأ الخانة من جديد كلما احتاج إليها الرسم. وأنت تكتب في الخانة تتسع فوق ما يجاورها حتى تظهر العبارة كلها، ثم تعود إلى مكانها. وإذا وقفت بالمؤشر على صيغة ظهرت بالقيم المكتوبة في خاناتها:</source>
        <translation>Chaque case accepte un nombre ou une expression, et elle est relue chaque fois que le tracé en a besoin. Pendant la saisie, la case s&apos;élargit par-dessus ses voisines jusqu&apos;à montrer toute l&apos;expression, puis reprend sa place. Laissez le pointeur sur une formule pour la voir avec les valeurs écrites dans ses cases&#xa0;:</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between examples</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>اختصارات لوحة المفاتيح</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>%1: «%2»، %3.</source>
        <translation>%1 — «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>داخل الخانة ينسخ %1 ما حُدِّد من نصها، وإن لم يُحدَّد شيء نسخ الرسم؛ ويتراجع %2 عن الكتابة فيها.</source>
        <translation>Dans une case, %1 copie le texte sélectionné, ou le dessin si rien n&apos;est sélectionné&#xa0;; %2 y annule la saisie.</translation>
    </message>
    <message>
        <source>%1 و%2: الانتقال إلى الخانة أو الزر التالي أو السابق؛ و%3: الضغط على الزر الذي عليه التركيز.</source>
        <translation>%1 et %2&#xa0;: passer à la case ou au bouton suivant ou précédent&#xa0;; %3&#xa0;: appuyer sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>النقر على منحنى مرسوم أو قربه يتتبّعه: تقف علامة على أقرب نقطة رُسمت منه، ويكتب مربع الإحداثيات س وص تلك النقطة كما حسبهما الرسم. السهمان الأيمن والأيسر ينقلانها إلى النقطة التالية أو السابقة (ومع %1 مئة نقطة)، وPage Up وPage Down إلى المنحنى التالي أو السابق، و%2 ينهي التتبّع.</source>
        <translation>Un clic sur une courbe tracée, ou près d&apos;elle, la suit&#xa0;: une marque se place sur le point tracé le plus proche, et le cadre des coordonnées affiche x et y de ce point tels que le tracé les a calculés. Les flèches gauche et droite déplacent la marque au point suivant ou précédent (de cent points avec %1), Page Up et Page Down à la courbe suivante ou précédente, et %2 arrête le suivi.</translation>
    </message>
    <message>
        <source>%1 و%2 أو عجلة الفأرة في خانة من خانات الدوال: تزيد قيمتها أو تنقصها واحدًا، ومع %3 عُشرًا، ومع %4 جزءًا من مئة. وما دامت خانة من خانات دالة في التركيز وكل خاناتها أعداد، يظهر منحناها بقيمها الحالية متقطعًا فوق الرسم، ومعه سطر يقول كيف ينتج من منحناها الأصلي، ولا يدخل الرسم حتى يُضغط «رسم». يوقف ذلك «معاينة المنحنى أثناء الكتابة» في قائمة منطقة الرسم، ويُبقي «إظهار المنحنى السابق» فيها المنحنى السابق لكل دالة باهتًا للمقارنة حتى المسح.</source>
        <translation>%1 et %2, ou la molette de la souris, dans une case d&apos;une fonction&#xa0;: augmentent ou diminuent sa valeur d&apos;une unité, d&apos;un dixième avec %3 et d&apos;un centième avec %4. Tant qu&apos;une case d&apos;une fonction a le focus et que toutes ses cases contiennent des nombres, sa courbe avec les valeurs actuelles s&apos;affiche en pointillés par-dessus le dessin, avec une ligne qui explique comment elle s&apos;obtient à partir de sa courbe de référence&#xa0;; elle n&apos;entre dans le dessin qu&apos;après un appui sur «&#xa0;Tracer&#xa0;». «&#xa0;Aperçu de la courbe pendant la saisie&#xa0;» dans le menu de la zone de tracé désactive cet aperçu, et «&#xa0;Afficher la courbe précédente&#xa0;» garde la courbe précédente de chaque fonction en pâle, pour comparer, jusqu&apos;à l&apos;effacement.</translation>
    </message>
    <message>
        <source>«تحدٍّ: طابق المنحنى» في قائمة منطقة الرسم يرسم بالرمادي منحنى دالة معاملاتها مخفية، ويكتب فوق الرسم رقم التحدي: الرقم نفسه يعطي المنحنى نفسه على كل جهاز، فيمكن أن يكتبه المعلم لطلابه. تُكتب المعاملات في خانات الدالة المذكورة ثم يُضغط «تحقق»: تُقبل الصيغ المتكافئة، وإن لم يتطابق المنحنيان قيل أيّ خصائصه صحيحة (الرأس أو المركز، خطا التقارب، الاتجاه، التمدد). «الحل» يعرض المعاملات، و«إنهاء التحدي» يزيل المنحنى الرمادي.</source>
        <translation>«&#xa0;Défi&#xa0;: retrouver la courbe&#xa0;» dans le menu de la zone de tracé trace en gris la courbe d&apos;une fonction dont les coefficients sont cachés, et écrit le numéro du défi au-dessus du dessin&#xa0;: le même numéro donne la même courbe sur tout ordinateur, ce qui permet au professeur de le donner à sa classe. Écrivez les coefficients dans les cases de la fonction indiquée, puis appuyez sur «&#xa0;Vérifier&#xa0;»&#xa0;: les formules équivalentes sont acceptées et, si les courbes ne coïncident pas, on vous dit quelles caractéristiques sont justes (sommet ou centre, asymptotes, sens de variation, dilatation). «&#xa0;Solution&#xa0;» montre les coefficients, et «&#xa0;Terminer le défi&#xa0;» retire la courbe grise.</translation>
    </message>
    <message>
        <source>مع «توقّع الرأس قبل الرسم» يُنقر حيث يُتوقع رأس المنحنى (أو مركز تماثله) قبل الضغط على «رسم»، فيظهر الرأس الحقيقي بجانب التوقع والمسافة بينهما.</source>
        <translation>Avec «&#xa0;Prévoir le sommet avant de tracer&#xa0;», cliquez là où vous attendez le sommet de la courbe (ou son centre de symétrie) avant d&apos;appuyer sur «&#xa0;Tracer&#xa0;»&#xa0;: le vrai sommet s&apos;affiche alors à côté de votre prévision, avec la distance qui les sépare.</translation>
    </message>
    <message>
        <source>حول البرنامج</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>الحقل «%1» مفقود أو من نوع غير صحيح</source>
        <translation>le champ «&#xa0;%1&#xa0;» est absent ou d&apos;un type incorrect</translation>
    </message>
    <message>
        <source>قيمة الحقل «%1» خارج المدى المسموح</source>
        <translation>la valeur du champ «&#xa0;%1&#xa0;» est hors de l&apos;intervalle permis</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>le fichier est plus gros qu&apos;une leçon ne peut l&apos;être&#xa0;; la limite est de %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>ليس نص درس سليمًا: النص تالف عند الموضع %1</source>
        <translation>ce n&apos;est pas un texte de leçon valide&#xa0;: le texte est endommagé à la position %1</translation>
    </message>
    <message>
        <source>حُفظ الدرس بإصدار أحدث من كورفيستا (صيغة الدرس %1، وهذا الإصدار يقرأ حتى %2)؛ افتحه بإصدار أحدث</source>
        <translation>la leçon a été enregistrée par une version plus récente de Korvesta (format de leçon %1, cette version lit jusqu&apos;au format %2)&#xa0;; ouvrez-la avec une version plus récente</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>تراجع</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>يلغي آخر عملية على الرسم (رسم منحنى أو الشبكة أو المحاور أو المسح أو تغيير لون)، فيعود الرسم والأزرار كما كانت قبلها</source>
        <translation>annule la dernière opération sur le dessin (tracé d&apos;une courbe, de la grille ou des axes, effacement ou changement de couleur)&#xa0;: le dessin et les boutons reviennent à leur état d&apos;avant</translation>
    </message>
    <message>
        <source>إعادة</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>يعيد آخر عملية أُلغيت بالتراجع</source>
        <translation>rétablit la dernière opération annulée</translation>
    </message>
    <message>
        <source>نسخ الرسم</source>
        <translation>Copier le dessin</translation>
    </message>
    <message>
        <source>ينسخ الرسم إلى الحافظة صورةً تُلصق في برامج أخرى</source>
        <translation>copie le dessin dans le presse-papiers, comme une image à coller dans d&apos;autres programmes</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة…</source>
        <translation>Enregistrer le dessin comme image…</translation>
    </message>
    <message>
        <source>يحفظ الرسم في ملف صورة: PNG بدقة الشاشة أو ضعفها أو أربعة أضعافها، أو JPEG أو BMP، أو رسمًا متجهًا SVG</source>
        <translation>enregistre le dessin dans un fichier image&#xa0;: PNG à la résolution de l&apos;écran, au double ou au quadruple, JPEG ou BMP, ou dessin vectoriel SVG</translation>
    </message>
    <message>
        <source>طباعة…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>يطبع الرسم على ورقة أو في ملف PDF</source>
        <translation>imprime le dessin sur papier ou dans un fichier PDF</translation>
    </message>
    <message>
        <source>ورقة عمل…</source>
        <translation>Fiche d&apos;exercices…</translation>
    </message>
    <message>
        <source>يطبع ورقة عمل على ورقة A4 بالمقياس الحقيقي، فيها سطور للاسم والصف والتاريخ والمحوران مرقّمان وصيغ الدوال: الرسم كما هو، أو شبكة فارغة يرسم عليها الطالب، أو ورقة الحل</source>
        <translation>imprime une fiche d&apos;exercices sur papier A4 à l&apos;échelle réelle, avec des lignes pour le nom, la classe et la date, des axes gradués et les formules des fonctions&#xa0;: le dessin tel quel, une grille vierge sur laquelle l&apos;élève trace, ou le corrigé</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>يحفظ الدرس في ملف: نصوص المربعات والألوان والرسم كما هو والتكبير والتحريك، ليُفتح ثانيةً كما كان</source>
        <translation>enregistre la leçon dans un fichier&#xa0;: le texte des cases, les couleurs, le dessin tel quel, le zoom et le déplacement, pour la rouvrir telle qu&apos;elle était</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>يفتح درسًا محفوظًا فيعود كل شيء كما حُفظ: نصوص المربعات والألوان والرسم والتكبير والتحريك</source>
        <translation>ouvre une leçon enregistrée, et tout revient comme au moment de l&apos;enregistrement&#xa0;: le texte des cases, les couleurs, le dessin, le zoom et le déplacement</translation>
    </message>
    <message>
        <source>خصائص الدالة</source>
        <translation>Propriétés de la fonction</translation>
    </message>
    <message>
        <source>يعرض خصائص كل منحنى مرسوم كما رُسم: مجال التعريف ونقاط التقاطع مع المحورين والرأس أو المركز ومحور التناظر وخطوط التقارب والمدى والتزايد والتناقص والقيم القصوى والزوجية وجدول التغيرات</source>
        <translation>affiche les propriétés de chaque courbe tracée, telle qu&apos;elle a été tracée&#xa0;: domaine de définition, points d&apos;intersection avec les axes, sommet ou centre et axe de symétrie, asymptotes, ensemble des valeurs, sens de variation, extremums, parité et tableau de variations</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>يحسب قيم دالة من بداية وبخطوة وعدد تختارها، كما يحسبها الرسم، وينسخ الجدول إلى الحافظة</source>
        <translation>calcule les valeurs d&apos;une fonction à partir d&apos;un début, avec un pas et un nombre de valeurs au choix, comme le tracé les calcule, et copie le tableau dans le presse-papiers</translation>
    </message>
    <message>
        <source>قيمة عند س…</source>
        <translation>Valeur en x…</translation>
    </message>
    <message>
        <source>يسأل عن قيمة س (عدد أو عملية حسابية) ويعرض ص عندها لكل منحنى مرسوم كما حسبها الرسم، أو «غير معرّفة» أو «خارج المجال»</source>
        <translation>demande une valeur de x (un nombre ou une expression) et affiche y en ce point pour chaque courbe tracée, tel que le tracé l&apos;a calculé, ou «&#xa0;non définie&#xa0;» ou «&#xa0;hors du domaine&#xa0;»</translation>
    </message>
    <message>
        <source>تكبير</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>يكبّر الرسم مرتين حول وسط منطقة الرسم</source>
        <translation>agrandit le dessin deux fois autour du milieu de la zone de tracé</translation>
    </message>
    <message>
        <source>تصغير</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>يصغّر الرسم إلى النصف حول وسط منطقة الرسم</source>
        <translation>réduit le dessin de moitié autour du milieu de la zone de tracé</translation>
    </message>
    <message>
        <source>العرض الأصلي</source>
        <translation>Vue d&apos;origine</translation>
    </message>
    <message>
        <source>يعيد الرسم إلى عرضه الأصلي قبل كل تكبير وتحريك، وكذلك النقر المزدوج على منطقة الرسم</source>
        <translation>ramène le dessin à sa vue d&apos;origine, avant tout zoom et tout déplacement&#xa0;; un double-clic sur la zone de tracé fait de même</translation>
    </message>
    <message>
        <source>مساعدة</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>يفتح هذه المساعدة</source>
        <translation>ouvre cette aide</translation>
    </message>
    <message>
        <source>حول كورفيستا</source>
        <translation>À propos de Korvesta</translation>
    </message>
    <message>
        <source>يعرض إصدار البرنامج ورخصته</source>
        <translation>affiche la version du programme et sa licence</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>ينهي البرنامج في الحال كزر «انهاء»، ولو في أثناء الرسم</source>
        <translation>quitte le programme aussitôt, comme le bouton «&#xa0;Quitter&#xa0;», même pendant un tracé</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>صورة PNG بدقة الشاشة (*.png)</source>
        <translation>Image PNG à la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بضعف دقة الشاشة (*.png)</source>
        <translation>Image PNG au double de la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بأربعة أضعاف دقة الشاشة (*.png)</source>
        <translation>Image PNG au quadruple de la résolution de l&apos;écran (*.png)</translation>
    </message>
    <message>
        <source>صورة JPEG (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>صورة BMP (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>رسم متجه SVG (*.svg)</source>
        <translation>Dessin vectoriel SVG (*.svg)</translation>
    </message>
    <message>
        <source>المجلد:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>اسم الملف:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>فتح</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>المجلد الذي يحويه غير موجود</source>
        <translation>le dossier qui doit le contenir n&apos;existe pas</translation>
    </message>
    <message>
        <source>يوجد مجلد بهذا الاسم</source>
        <translation>il existe un dossier de ce nom</translation>
    </message>
    <message>
        <source>القرص الذي يحويه للقراءة فقط</source>
        <translation>le disque qui le contient est en lecture seule</translation>
    </message>
    <message>
        <source>لا مساحة كافية على القرص</source>
        <translation>il n&apos;y a pas assez de place sur le disque</translation>
    </message>
    <message>
        <source>لا يُسمح بالكتابة في هذا المجلد</source>
        <translation>l&apos;écriture dans ce dossier n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>تعذّرت الكتابة فيه</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>في آخر اسم الملف أو قبل امتداده مسافة؛ احذفها</source>
        <translation>il y a une espace à la fin du nom du fichier ou juste avant son extension&#xa0;; supprimez-la</translation>
    </message>
    <message>
        <source>اسم الملف أطول مما يسمح به نظام الملفات: %1 بايت، والحد %2؛ اختر اسمًا أقصر</source>
        <translation>le nom du fichier est plus long que ne le permet le système de fichiers&#xa0;: %1&#xa0;octets, pour une limite de %2&#xa0;; choisissez un nom plus court</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر فتح الدرس «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;ouvrir la leçon «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer la leçon dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;enregistrer la leçon dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>درس كورفيستا (*.%1)</source>
        <translation>Leçon Korvesta (*.%1)</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier est resté tel quel, et rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>تعذّر تحويل الرسم إلى هذا النوع من الصور</source>
        <translation>le dessin n&apos;a pas pu être converti dans ce type d&apos;image</translation>
    </message>
</context>
<context>
    <name>korvesta::ChallengeView</name>
    <message>
        <source>المنحنى المطلوب</source>
        <translation>Courbe à retrouver</translation>
    </message>
    <message>
        <source>تحدٍّ: طابق المنحنى</source>
        <translation>Défi&#xa0;: retrouver la courbe</translation>
    </message>
    <message>
        <source>تحقق</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>الحل</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>التحدي</source>
        <translation>Défi</translation>
    </message>
    <message>
        <source>تحدٍّ رقم</source>
        <translation>Défi n°</translation>
    </message>
    <message>
        <source>رقم التحدي</source>
        <translation>Numéro du défi</translation>
    </message>
    <message>
        <source>الرقم نفسه يعطي المنحنى نفسه على كل جهاز: اكتب رقمًا آخر لتحدٍّ آخر</source>
        <translation>Le même numéro donne la même courbe sur tout ordinateur&#xa0;: écrivez un autre numéro pour un autre défi</translation>
    </message>
    <message>
        <source>تحدٍّ جديد</source>
        <translation>Nouveau défi</translation>
    </message>
    <message>
        <source>إنهاء التحدي</source>
        <translation>Terminer le défi</translation>
    </message>
    <message>
        <source>طابق المنحنى الرمادي بـ«%1»</source>
        <translation>Retrouvez la courbe grise avec la «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>اكتب عددًا في كل خانة من خانات «%1» ثم اضغط «تحقق».</source>
        <translation>Écrivez un nombre dans chaque case de la «&#xa0;%1&#xa0;», puis appuyez sur «&#xa0;Vérifier&#xa0;».</translation>
    </message>
    <message>
        <source>الحل: %1</source>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>korvesta::HelpWindow</name>
    <message>
        <source>%1، الإصدار %2: برنامج يرسم منحنيات الدوال لطلاب الرياضيات.</source>
        <translation>%1, version %2&#xa0;: un programme qui trace les courbes de fonctions pour les élèves en mathématiques.</translation>
    </message>
    <message>
        <source>حقوق النسخ © 2026 فريق كورفيستا. البرنامج حرّ، يُوزَّع بموجب رخصة MIT: يجوز لأي أحد استعماله ونسخه وتعديله ونشره وبيعه دون قيد، بشرط أن يبقى نص حقوق النسخ والترخيص مع كل نسخة منه، وهو يُقدَّم كما هو دون أي ضمان.</source>
        <translation>Copyright © 2026 l&apos;équipe Korvesta. Ce programme est libre, distribué sous la licence MIT&#xa0;: chacun peut l&apos;utiliser, le copier, le modifier, le publier et le vendre sans restriction, à condition que la mention de copyright et de licence accompagne chaque copie&#xa0;; il est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>مساعدة %1</source>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>korvesta::PictureActions</name>
    <message>
        <source>نُسخ الرسم إلى الحافظة</source>
        <translation>Le dessin a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة</source>
        <translation>Enregistrer le dessin comme image</translation>
    </message>
    <message>
        <source>نوع الصورة:</source>
        <translation>Type d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>الصورة بهذه الدقة أكبر مما يُحفظ، %1 × %2 نقطة؛ اختر دقة أقل</source>
        <translation>à cette résolution, l&apos;image est plus grande que ce qui peut être enregistré, %1 × %2&#xa0;pixels&#xa0;; choisissez une résolution plus basse</translation>
    </message>
    <message>
        <source>امتداد الملف لا يدل على نوع صورة معروف؛ اختر الامتداد png أو jpg أو bmp أو svg</source>
        <translation>l&apos;extension du fichier ne correspond à aucun type d&apos;image connu&#xa0;; choisissez l&apos;extension png, jpg, bmp ou svg</translation>
    </message>
    <message>
        <source>الملف «%1» موجود من قبل. هل تريد استبداله بالرسم؟</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer par le dessin&#xa0;?</translation>
    </message>
    <message>
        <source>استبدال</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>النوع:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>لا يوجد ملف بهذا الاسم</source>
        <translation>il n&apos;existe aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>لا يُسمح بقراءته</source>
        <translation>sa lecture n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>le fichier est plus gros qu&apos;une leçon ne peut l&apos;être&#xa0;; la limite est de %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>تعذّرت قراءته</source>
        <translation>sa lecture a échoué</translation>
    </message>
    <message>
        <source>طباعة الرسم</source>
        <translation>Imprimer le dessin</translation>
    </message>
    <message>
        <source>الرسم</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>الطباعة على خلفية بيضاء</source>
        <translation>Imprimer sur fond blanc</translation>
    </message>
    <message>
        <source>بالمقياس الحقيقي: كل وحدة 1 سم على الورق</source>
        <translation>À l&apos;échelle réelle&#xa0;: chaque unité mesure 1&#xa0;cm sur le papier</translation>
    </message>
    <message>
        <source>طباعة ورقة عمل</source>
        <translation>Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>ورقة العمل</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>الرسم كما هو</source>
        <translation>Le dessin tel quel</translation>
    </message>
    <message>
        <source>شبكة فارغة وصيغ الدوال، يرسم عليها الطالب</source>
        <translation>Une grille vierge et les formules des fonctions, sur laquelle l&apos;élève trace</translation>
    </message>
    <message>
        <source>ورقة الحل: الشبكة والمنحنيات</source>
        <translation>Le corrigé&#xa0;: la grille et les courbes</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم على «%1». لم يتغيّر شيء في الرسم.</source>
        <translation>Impossible d&apos;imprimer le dessin sur «&#xa0;%1&#xa0;». Rien n&apos;a changé dans le dessin.</translation>
    </message>
    <message>
        <source>%1 — رُسم في %2</source>
        <translation>%1 — tracé le %2</translation>
    </message>
    <message>
        <source>كورفيستا</source>
        <translation>Korvesta</translation>
    </message>
    <message>
        <source>حسنًا</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueAtDialog</name>
    <message>
        <source>فيها ما لا يصح في عدد ولا في عملية حسابية</source>
        <translation>elle contient un caractère qui n&apos;a sa place ni dans un nombre ni dans une expression</translation>
    </message>
    <message>
        <source>العملية ناقصة: ينقصها عدد في آخرها</source>
        <translation>l&apos;expression est incomplète&#xa0;: il manque un nombre à la fin</translation>
    </message>
    <message>
        <source>فيها قوس مفتوح لا يُغلق</source>
        <translation>elle contient une parenthèse ouvrante jamais fermée</translation>
    </message>
    <message>
        <source>فيها فاصلة لا تصح في عدد؛ الفاصلة العشرية هي النقطة (.) أو الفاصلة العربية (٫)</source>
        <translation>elle contient une virgule qui n&apos;a pas sa place dans un nombre&#xa0;; le séparateur décimal est le point (.) ou le séparateur décimal arabe (٫)</translation>
    </message>
    <message>
        <source>فيها عدد أكبر من أن يحسبه البرنامج</source>
        <translation>elle contient un nombre trop grand pour que le programme le calcule</translation>
    </message>
    <message>
        <source>فيها حرف اتجاه غير مرئي، فقد يُرى العدد غير ما يُحسب؛ احذفه</source>
        <translation>elle contient une marque de direction invisible, si bien que le nombre affiché peut différer de celui qui est calculé&#xa0;; supprimez-la</translation>
    </message>
    <message>
        <source>فيها قسمة على صفر</source>
        <translation>elle contient une division par zéro</translation>
    </message>
    <message>
        <source>فيها جذر لعدد سالب</source>
        <translation>elle contient la racine d&apos;un nombre négatif</translation>
    </message>
    <message>
        <source>فيها أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له</source>
        <translation>elle contient une base négative élevée à une puissance fractionnaire, qui n&apos;a pas de résultat réel</translation>
    </message>
    <message>
        <source>ناتج العملية فيها أكبر من أن يحسبه البرنامج</source>
        <translation>le résultat de son expression est trop grand pour que le programme le calcule</translation>
    </message>
    <message>
        <source>فيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي</source>
        <translation>elle imbrique trop profondément des parenthèses, des racines ou des puissances</translation>
    </message>
    <message>
        <source>قيمة عند س</source>
        <translation>Valeur en x</translation>
    </message>
    <message>
        <source>قيمة س</source>
        <translation>Valeur de x</translation>
    </message>
    <message>
        <source>عدد أو عملية حسابية كما تقبلها خانات المعاملات، مثل 1/3 أو 2π</source>
        <translation>Un nombre ou une expression, comme les cases des coefficients les acceptent, par exemple 1/3 ou 2π</translation>
    </message>
    <message>
        <source>مثل 1/3 أو 2π</source>
        <translation>par exemple 1/3 ou 2π</translation>
    </message>
    <message>
        <source>قيم ص للمنحنيات المرسومة عند س</source>
        <translation>Valeurs de y des courbes tracées en x</translation>
    </message>
    <message>
        <source>المنحنى</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>الدالة</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>س =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>لم يُرسم منحنى بعد: ارسم منحنى ثم اسأل عن قيمته.</source>
        <translation>Aucune courbe n&apos;a encore été tracée&#xa0;: tracez une courbe, puis demandez sa valeur.</translation>
    </message>
    <message>
        <source>خارج المجال</source>
        <translation>hors du domaine</translation>
    </message>
    <message>
        <source>غير معرّفة</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>اكتب قيمة س: عددًا أو عملية حسابية، مثل 1/3 أو 2π.</source>
        <translation>Écrivez une valeur de x&#xa0;: un nombre ou une expression, par exemple 1/3 ou 2π.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1 عند الحرف %2.</source>
        <translation>x ne peut pas être calculé au caractère %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1.</source>
        <translation>x ne peut pas être calculé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueTableWindow</name>
    <message>
        <source>غير معرّفة</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>نقاط الجدول</source>
        <translation>Points du tableau</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>الدالة:</source>
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>البداية (س الأولى):</source>
        <translation>Début (premier x)&#xa0;:</translation>
    </message>
    <message>
        <source>الخطوة:</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>عدد القيم:</source>
        <translation>Nombre de valeurs&#xa0;:</translation>
    </message>
    <message>
        <source>احسب</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>نسخ الجدول</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>يعلّم نقاط الجدول على الرسم</source>
        <translation>Marque les points du tableau sur le dessin</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>حساب جدول القيم</source>
        <translation>calculer le tableau de valeurs</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا، والخطأ عند الحرف %2.</source>
        <translation>Le contenu de la case «&#xa0;%1&#xa0;» ne se lit pas comme un nombre&#xa0;: l&apos;erreur est au caractère %2.</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا.</source>
        <translation>Le contenu de la case «&#xa0;%1&#xa0;» ne se lit pas comme un nombre.</translation>
    </message>
    <message>
        <source>البداية</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>الخطوة</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>عدد القيم</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>عدد القيم عدد صحيح من %1 إلى %2.</source>
        <translation>Le nombre de valeurs est un entier de %1 à %2.</translation>
    </message>
    <message>
        <source>الخطوة صفر، فتتكرر س نفسها في كل سطر؛ اكتب خطوة غير الصفر.</source>
        <translation>Le pas est nul, donc chaque ligne répète le même x&#xa0;; écrivez un pas non nul.</translation>
    </message>
    <message>
        <source>تتجاوز قيم س في هذا الجدول أكبر عدد يحسبه البرنامج.</source>
        <translation>Les valeurs de x de ce tableau dépassent le plus grand nombre que le programme calcule.</translation>
    </message>
    <message>
        <source>القيم كما حسبها آخر رسم لهذه الدالة: %1</source>
        <translation>Valeurs telles que le dernier tracé de cette fonction les a calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>لم تُرسم هذه الدالة بعد آخر مسح، فالقيم من الخانات الآن: %1</source>
        <translation>Cette fonction n&apos;a pas été tracée depuis le dernier effacement&#xa0;; les valeurs viennent donc de ses cases actuelles&#xa0;: %1</translation>
    </message>
</context>
</TS>
