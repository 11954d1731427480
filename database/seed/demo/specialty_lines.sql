-- A specialty product for an events company that flies its own aircraft: an aviation schedule,
-- an environmental survey, an entertainment event and a prize indemnity, each section on its own
-- detail screen. Its demo WIP, of Great Wall Logistics, has two aircraft on its schedule,
-- a survey paid by the insured, its New Year concert and a hole-in-one prize.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'SPC03', '02', 'SPECIALTY', 'FRMFINLOCN', 'Specialty Aviation and Events', 'SPC', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC03', '01', '2000-01-01T00:00:00.000', 'TPAVIA', 'Aviation', 'FRMAVIATION', 'N', 'M', 'A', '0', '01'),
       ('CHN001', 'SPC03', '02', '2000-01-01T00:00:00.000', 'TPEILSURV', 'Environmental Impairment', 'FRMEILSURV', 'N',
        'O', 'A', '0', '01'),
       ('CHN001', 'SPC03', '03', '2000-01-01T00:00:00.000', 'TPENTDT', 'Entertainment Event', 'FRMEVNTDET', 'N', 'O',
        'A', '0', '01'),
       ('CHN001', 'SPC03', '04', '2000-01-01T00:00:00.000', 'TPENTDT', 'Prize Indemnity', 'FRMPRZINDM', 'N', 'O', 'A',
        '0', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000277', '1', 'CHN001', NULL, 0, '000000', 0, 'SPC03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000277', '1', 0, 0, '000000', 'NS', 'SPC03');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000277', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000277', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Beijing head office', 5000000, 10000000, NULL, NULL),
       ('W900000277', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Aviation', 20000000, NULL, 86000, NULL),
       ('W900000277', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Environmental Impairment', 1000000, NULL, NULL, NULL),
       ('W900000277', '1', 1, 3, 0, 0, 3, 0, 0, 'S', 'Entertainment Event', 3000000, NULL, NULL, NULL),
       ('W900000277', '1', 1, 4, 0, 0, 4, 0, 0, 'S', 'Prize Indemnity', 1000000, NULL, NULL, NULL);
INSERT INTO tpavschdw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       section_cd, seq_no, date_on_dt, date_off_dt, days_ct, frame_cd, aircraft_cd, registration_no,
                       serial_no, premium_amt, src_sys_id, userid_cd)
VALUES ('W900000277', '1', '001', 0, '000000', 0, 1, 1, '2026-12-01T00:00:00.000', '2027-11-30T00:00:00.000', 365,
        'FW', 'TURBO', 'B-3721', 'SN20871', 52000, 'CL', 'demo'),
       ('W900000277', '1', '001', 0, '000000', 0, 1, 2, '2027-01-15T00:00:00.000', '2027-06-30T00:00:00.000', 167,
        'RW', 'HELI', 'B-7310', 'SN4410', 34000, 'CL', 'demo');
INSERT INTO tpeilsurvw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                        sect_cd, sect_no, app_mode, ref_group_cd, fee_amt, fee_payer_cd, description_txt)
VALUES ('W900000277', '1', '001', 0, '000000', 0, 1, 2, 2, 'NS', 'CHN001', 4500, 'B',
        'Site survey of the Chaoyang stage and fuel store');
INSERT INTO tpentdetw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_cd, sect_no, app_mode, ref_group_cd, ent_kind_cd, games_type_cd, event_nm, band_nm)
VALUES ('W900000277', '1', '001', 0, '000000', 0, 1, 3, 3, 'NS', 'CHN001', 'E', NULL, 'New Year Concert 2027',
        'Beijing Philharmonic'),
       ('W900000277', '1', '001', 0, '000000', 0, 1, 4, 4, 'NS', 'CHN001', 'P', 'HIO', NULL, NULL);
