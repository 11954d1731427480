-- The demo's master policy whose certificates go to the marine unit: MC0282 of the open cover MAR03
-- (major line 08, the line the marine-certificate enquiry lists), issued from WIP W900000282 for
-- Pearl River Holdings with Fang Wang as additional insured; 40 certificates exported, 12
-- imported, two package types and two rates.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd,
                      term_days_off, deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd,
                      pol_range_sub_cd, blank_liab_fg, effective_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'MAR03', '08', 'MARINE', 'FRMCASULOCN', 'Marine Open Cover', '海上货物预约保险', 'MARN',
        'N', 'N', 250, 'MAR03', 0, 'A', '1000', '01', 'MA', '01', 'N', '2026-06-01T00:00:00.000', 'Y', '12:00AM', 'MA');
INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('MAR03', 'MC0282');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, trans_type_cd, currency_cd, dept_cd, branch_cd, manager_cd, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd)
VALUES ('001', 'W900000282', '1', 'CHN001', 'MC0282', 0, '000000', 0, 'MAR03', '8000007', 'Pearl River Holdings', '1', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', 'NS', 'CNY', '10', '001', 'A', 'DEMO', 'SUB-0282-0', '0', 'PD', 'SH');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) VALUES ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000282', '1', 0, 0, 0, 0, 'P', 'Policy', NULL, 1800, 1800, '001', 'MC0282', 0, '000000', 0),
       ('W900000282', '1', 1, 0, 0, 0, 'L', 'Shanghai Port Terminal', 750000, 1800, 1800, '001', 'MC0282', 0, '000000', 0);
INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                              endorsement_no, row_kind, userid_cd, loc_no, sect_no, app_mode, insured_nm, insured_rut,
                              access_cd, certs_exported, certs_imported, follow_up_no)
VALUES ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, '1', 'DEMO', 1, 1, 'NS', 'Pearl River Holdings',
        '91440101-7', 'KX', 40, 12, 'AZ40282');
INSERT INTO taddinsd (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no,
                      seq_no, loc_no, sect_no, risk_no, ref_group_cd, userid_cd, app_mode, client_no)
VALUES ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 1, 1, 1, 0, 'CHN001', 'DEMO', 'NS', '8000003');
INSERT INTO tpmarcomm (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, sect_no, risk_no, commodity_cd, app_mode)
VALUES ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 1, 0, 7, 'NS'),
       ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 1, 0, 3, 'NS');
INSERT INTO tpmarrate (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, loc_no, sect_no, rate_seq_no, rate_pct, userid_cd)
VALUES ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 1, 1, 1, 2.5, 'DEMO'),
       ('W900000282', '1', '001', 'MC0282', 0, '000000', 0, 1, 1, 2, 0.35, 'DEMO');
