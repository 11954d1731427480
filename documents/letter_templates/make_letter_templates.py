#!/usr/bin/env python3
"""Writes the demo letter templates (DOCX) beside this file. Run again after changing a letter."""
import os
import zipfile

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
HERE = os.path.dirname(os.path.abspath(__file__))


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def run(text, bold=False):
    props = '<w:rPr><w:b/></w:rPr>' if bold else ''
    return f'<w:r>{props}<w:t xml:space="preserve">{esc(text)}</w:t></w:r>'


def para(*runs, style=None):
    props = f'<w:pPr><w:pStyle w:val="{style}"/></w:pPr>' if style else ''
    body = ''.join(r if r.startswith('<w:r>') else run(r) for r in runs)
    return f'<w:p>{props}{body}</w:p>'


def table(rows):
    grid = ''.join('<w:gridCol w:w="1500"/>' for _ in rows[0])
    out = f'<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid>{grid}</w:tblGrid>'
    for i, row in enumerate(rows):
        cells = ''.join(f'<w:tc><w:p>{run(c, bold=(i == 0))}</w:p></w:tc>' for c in row)
        out += f'<w:tr>{cells}</w:tr>'
    return out + '</w:tbl>'


def write(name, header, body):
    document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="{W}" xmlns:r="{R}">'
                f'<w:body>{body}<w:sectPr><w:headerReference w:type="default" r:id="rId2"/>'
                '<w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>')
    hdr = f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:hdr xmlns:w="{W}">{header}</w:hdr>'
    styles = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:styles xmlns:w="{W}">'
              '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>'
              '<w:rPr><w:sz w:val="22"/></w:rPr></w:style>'
              '<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>'
              '<w:rPr><w:b/><w:sz w:val="32"/></w:rPr></w:style></w:styles>')
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.document.main+xml"/>'
             '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.styles+xml"/>'
             '<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.header+xml"/></Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{R}/officeDocument" Target="word/document.xml"/></Relationships>')
    doc_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                f'<Relationship Id="rId1" Type="{R}/styles" Target="styles.xml"/>'
                f'<Relationship Id="rId2" Type="{R}/header" Target="header1.xml"/></Relationships>')
    path = os.path.join(HERE, name)
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for part, data in (('[Content_Types].xml', types), ('_rels/.rels', rels), ('word/document.xml', document),
                           ('word/_rels/document.xml.rels', doc_rels), ('word/styles.xml', styles),
                           ('word/header1.xml', hdr)):
            info = zipfile.ZipInfo(part, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def underwriting(title):
    return ''.join([
        para(title, style='Title'),
        para('Broker: ', '{BROKER}'),
        para('{BROKERADDRESS}'),
        para('Insured: ', run('{INSURED', bold=True), run('NAME}', bold=True)),
        para('Business:', '{INSUREDBUSINESS}'),
        para('Period of insurance: ', '{EFFDATE}', ' to ', '{INEFFDATE}'),
        para('Policy form: ', '{POLICYFORM}'),
        para('Premium: ', '{PREMIUM}', '   Government tax: ', '{GOVERNTAX}', '   Total: ', '{TOTALPREMIUM}'),
        para('Limit per occurrence: ', '{OCCURANCELIMIT}', '   Aggregate: ', '{AGGREGATELIMIT}'),
        para('Deductible: ', '{DEDUCTIBLE}', '   Broker commission: ', '{BROKERCOMMISSION}'),
        para('Claims experience (exposure base ', '{EXPOSUREBASETOTAL}', ')', style='Title'),
        table([['Year', 'Written premium', 'Paid', 'Outstanding', 'Incurred', 'Loss ratio', 'Burning cost'],
               ['{POLICYYEAR}', '{GPW}', '{CLAIMSPAIDAMOUNT}', '{CLAIMSOSAMOUNT}', '{CLAIMSINCRDAMOUNT}',
                '{ZUBLOSSRATIO}', '{BURNINGCOST}'],
               ['Total', '{GPWTOTAL}', '{CLAIMSPAIDAMOUNTTOTAL}', '{CLAIMSOSAMOUNTTOTAL}',
                '{CLAIMSINCRDAMOUNTTOTAL}', '{ZUBLOSSRATIOTOTAL}', '{BURNINGCOSTTOTAL}']]),
        para('Endorsement ', '{ENDORSEMENTNO}', ', renewal ', '{RENEWALNO}'),
    ])


HEADER = para('Underwriting Analysis  ', '{REFERRALTYPE}')

write('CA_Undranal.docx', HEADER, underwriting('Underwriting Analysis'))
write('FL_Undranal.docx', HEADER, underwriting('Underwriting Analysis: Financial Lines'))
write('CH_REFERRAL.docx', para('Referral  ', '{REFERRALTYPE}'), ''.join([
    para('Referral', style='Title'),
    para('Product: ', '{PRODUCT}', '   WIP: ', '{WIP}', '   Sent: ', '{SEND}'),
    para('Broker: ', '{BROKER}'),
    para('Insured: ', '{INSUREDNAME}'),
    para('Commission: ', '{BROKERCOMMISSION}', ' (default ', '{DEFAULTCOMMISSION}', ')'),
    para('Exception: ', '{EXCEPTION}'),
]))
